#pragma once
// The main window's controls, kept to the main window's own files (and
// their tests): ui/Main.h only names them, so a control that changes
// rebuilds these files and not every one that opens the window.
#include <array>
#include <cstddef>

#include "rules/Categories.h"
#include "rules/Dice.h"

class QLabel;
class QPushButton;
class QTimer;
class TEdit;
namespace widgets {
class TImage;
class TPanel;
class TShape;
class TSpeedButton;
}  // namespace widgets

// One of a kind for each die, by the die's number, 1 to 5: the number the
// player reads, the keys press and the game value's accessors take.
template <class T>
class TPerDie {
 public:
  TPerDie() = default;
  explicit TPerDie(const std::array<T, kDiceCount>& items) : FItems(items) {}
  T& operator[](int die) { return FItems[static_cast<std::size_t>(die - 1)]; }
  const T& operator[](int die) const { return FItems[static_cast<std::size_t>(die - 1)]; }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

 private:
  std::array<T, kDiceCount> FItems{};
};

// The main window's controls, by the layout's names (layout.cpp).
struct TMainControls {
  widgets::TPanel* Panel1 = nullptr;
  QLabel* lblPlayerName = nullptr;
  widgets::TPanel* pnlOtherPlayer = nullptr;
  QLabel* lblOtherPlayer = nullptr;
  widgets::TPanel* Panel5 = nullptr;
  QLabel* lblRoll = nullptr;

  widgets::TPanel* Panel2 = nullptr;
  widgets::TPanel* Panel3 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  TEdit* edtOne = nullptr;
  TEdit* edtTwo = nullptr;
  TEdit* edtThree = nullptr;
  TEdit* edtFour = nullptr;
  TEdit* edtFive = nullptr;
  TEdit* edtSix = nullptr;
  TEdit* edtThreeofKind = nullptr;
  TEdit* edtFourofKind = nullptr;
  TEdit* edtFullHouse = nullptr;
  TEdit* edtSmallStraight = nullptr;
  TEdit* edtLargeStraight = nullptr;
  TEdit* edtQuintaro = nullptr;
  TEdit* edtChance = nullptr;
  TEdit* edtUTotalScore = nullptr;
  TEdit* edtUBonus = nullptr;
  TEdit* edtUTotal = nullptr;
  TEdit* edtUpperTotal = nullptr;
  TEdit* edtLowerTotal = nullptr;
  TEdit* edtGrandTotal = nullptr;

  widgets::TPanel* pnlDice = nullptr;
  widgets::TImage* imgDice1 = nullptr;
  widgets::TImage* imgDice2 = nullptr;
  widgets::TImage* imgDice3 = nullptr;
  widgets::TImage* imgDice4 = nullptr;
  widgets::TImage* imgDice5 = nullptr;
  widgets::TShape* shpDice1 = nullptr;
  widgets::TShape* shpDice2 = nullptr;
  widgets::TShape* shpDice3 = nullptr;
  widgets::TShape* shpDice4 = nullptr;
  widgets::TShape* shpDice5 = nullptr;
  widgets::TSpeedButton* spdDice1 = nullptr;
  widgets::TSpeedButton* spdDice2 = nullptr;
  widgets::TSpeedButton* spdDice3 = nullptr;
  widgets::TSpeedButton* spdDice4 = nullptr;
  widgets::TSpeedButton* spdDice5 = nullptr;
  widgets::TImage* imgDiceRoll = nullptr;
  QPushButton* btnClearHolds = nullptr;

  QPushButton* btnNew = nullptr;
  QPushButton* btnUndo = nullptr;
  QPushButton* btnHighScores = nullptr;
  QPushButton* btnMute = nullptr;
  QPushButton* btnAbout = nullptr;
  QPushButton* Button1 = nullptr;

  QTimer* tmrDice = nullptr;
  QTimer* tmrDice2 = nullptr;
  QTimer* tmrDice3 = nullptr;
  QTimer* tmrDice4 = nullptr;
  QTimer* tmrDice5 = nullptr;

  // The ring around the category under the keyboard's cursor (keys.cpp).
  widgets::TShape* shpCursor = nullptr;

  // The advisor's words over the dice and its marks under the dice it would
  // hold, made the first time advice is asked (advice.cpp).
  QLabel* lblAdvice = nullptr;
  TPerDie<widgets::TShape*> FAdviceShapes;

  // The same controls by number: a category's cell by the category, a die's
  // picture, timer, button and bar by the die's number.
  std::array<TEdit*, kCategoryCount> FCells{};
  TPerDie<widgets::TImage*> FDiceImages;
  TPerDie<QTimer*> FDiceTimers;
  TPerDie<widgets::TSpeedButton*> FHoldButtons;
  TPerDie<widgets::TShape*> FHoldShapes;
};

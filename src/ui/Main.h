#pragma once
#include <QLineEdit>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "platform/Controls.h"
#include "rules/Categories.h"
#include "rules/Dice.h"
#include "rules/Sheet.h"

class QLabel;
class QPushButton;
class QTimer;

// The main window's edit cell: a read-only display that never shows a caret,
// not even in the moment between a click and the focus moving on.
class TEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TEdit(QWidget* parent = nullptr);

 Q_SIGNALS:
  void clicked();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// The game's one long-lived window. It owns the whole game state, so its
// members are defined in the folder of the subsystem each belongs to:
// ui/ the layout and focus, play/ the sheet, turns, category choice, rolls and
// tumble, store/ the persistent store, media/ pictures and sounds.
class TfrmMain : public QWidget {
  Q_OBJECT
 public:
  explicit TfrmMain(QWidget* parent = nullptr);
  ~TfrmMain() override;  // the design's Destroy

  // --- start-up (ui/startup.cpp) ---
  void FormCreate();

  // --- layout and focus (ui/Main.cpp) ---
  void WireControlArrays();
  void LockScoreCells();
  void ParkFocus();
  void edtUTotalScoreClick();

  // --- score sheet (play/sheet.cpp) ---
  void ResetScoreSheet();
  void ClearHints();
  int UpperSum(int Player) const;
  int UpperBonus(int Player) const;
  int LowerSum(int Player) const;
  int GrandTotal(int Player) const;
  QString PlayerName(int Player) const;
  QString PlayerSummary(int Player) const;
  void RefreshScoreSheet();

  // --- games and turns (play/turns.cpp) ---
  void NewGame();
  void StartTurn();
  void AdvanceTurn();
  void SwitchPlayer();
  bool AllPlayersFinished() const;
  void CommitScore(std::uint8_t Category, int Value);
  void PlayerFinished();
  void btnNewClick();

  // --- choosing a category (play/category.cpp) ---
  void EvaluateRoll();
  bool CanScore(std::uint8_t Category) const;
  bool ConfirmEarlyFinish();
  void EnterScoreOrZero(std::uint8_t Category, const QString& Label);
  void ScoreCellClick(std::uint8_t Category, const QString& Label);
  void FixedScoreCellClick(std::uint8_t Category, const QString& Label);
  void edtQuintaroClick();
  void edtOneClick();
  void edtTwoClick();
  void edtThreeClick();
  void edtFourClick();
  void edtFiveClick();
  void edtSixClick();
  void edtThreeofKindClick();
  void edtFourofKindClick();
  void edtFullHouseClick();
  void edtSmallStraightClick();
  void edtLargeStraightClick();
  void edtChanceClick();

  // --- rolling and holding (play/rolling.cpp) ---
  void UpdateRollCaption();
  bool AnyDieHeld() const;
  bool AllDiceHeld() const;
  void RefreshHolds();
  void DisableDice();
  void StopDice();
  void ToggleHold(int Die);
  void imgDice1Click();
  void imgDice2Click();
  void imgDice3Click();
  void imgDice4Click();
  void imgDice5Click();
  void spdDice1Click(QObject* Sender);
  void btnClearHoldsClick();
  void imgDiceRollClick();

  // --- tumble (play/tumble.cpp) ---
  void TumbleTick(int Die);
  bool AllTumblesStopped() const;
  void tmrDiceTimer();
  void tmrDice2Timer();
  void tmrDice3Timer();
  void tmrDice4Timer();
  void tmrDice5Timer();

  // --- persistent store (store/) ---
  void EnsureRegistryDefaults();
  int InsertHighScore(const QString& EntryName, int Total);

  // --- secondary windows (ui/) ---
  void btnHighScoresClick();
  void btnAboutClick();

  // --- pictures and sounds (media/) ---
  bool LoadAsset(QPixmap& Picture, const QString& RelPath);
  void LoadBitmapAsset(QPixmap& Bitmap, const QString& RelPath);
  void LoadAssets();
  void PlaySoundFile(const QString& Name, bool Async);
  void DiceClickSound(bool IsHold);
  void PlaySelectSound();
  void btnMuteClick();

  // --- fields, in the design's order; all start zero, empty or false ---
  std::array<TScoreColumn, 2> FScores{};
  TScoreColumn FHints{};
  TDice FDice{};  // die i is FDice[i - 1]
  int FCurrentPlayer = 0;
  int FRollsTaken = 0;
  bool FRolling = false;
  bool FGameOver = false;
  int FGameSerial = 0;
  int FTurnNumber = 0;
  int FMaxTurns = 0;
  int FFinishedCount = 0;
  std::array<TEdit*, kCategoryCount> FCells{};
  // Index 0 is unused so that die i, timer i and button i share their number.
  std::array<platform::TImage*, 6> FDiceImages{};
  std::array<QTimer*, 6> FDiceTimers{};
  std::array<platform::TSpeedButton*, 6> FHoldButtons{};
  std::array<platform::TShape*, 6> FHoldShapes{};
  std::array<int, 6> FRolls{};
  QString FAppDir;
  std::array<QPixmap, 7> FDieFaces{};  // faces 1..6
  QPixmap FRollPic;
  QPixmap FRollPicPressed;
  QString FMissingAssets;
  QString FSoundFile;
  QColor FFontHintColor;
  QColor FFontSetColor;
  QString pPlayer1;
  QString pPlayer2;
  bool isStartNewGame = false;
  bool pMute = false;

  // --- controls ---
  platform::TPanel* Panel1 = nullptr;
  QLabel* lblPlayerName = nullptr;
  platform::TPanel* pnlOtherPlayer = nullptr;
  QLabel* lblOtherPlayer = nullptr;
  platform::TPanel* Panel5 = nullptr;
  QLabel* lblRoll = nullptr;

  platform::TPanel* Panel2 = nullptr;
  platform::TPanel* Panel3 = nullptr;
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

  platform::TPanel* pnlDice = nullptr;
  platform::TImage* imgDice1 = nullptr;
  platform::TImage* imgDice2 = nullptr;
  platform::TImage* imgDice3 = nullptr;
  platform::TImage* imgDice4 = nullptr;
  platform::TImage* imgDice5 = nullptr;
  platform::TShape* shpDice1 = nullptr;
  platform::TShape* shpDice2 = nullptr;
  platform::TShape* shpDice3 = nullptr;
  platform::TShape* shpDice4 = nullptr;
  platform::TShape* shpDice5 = nullptr;
  platform::TSpeedButton* spdDice1 = nullptr;
  platform::TSpeedButton* spdDice2 = nullptr;
  platform::TSpeedButton* spdDice3 = nullptr;
  platform::TSpeedButton* spdDice4 = nullptr;
  platform::TSpeedButton* spdDice5 = nullptr;
  platform::TImage* imgDiceRoll = nullptr;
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

 private:
  void BuildCaptionRow();
  void BuildScoreSheet();
  void BuildDiceArea();
  void BuildBottomRow();
  void ConnectHandlers();
};

// Set before FormCreate runs: windows opened from inside it reach the game here.
extern TfrmMain* frmMain;

// The window's background, shared with the high-scores and About windows.
inline const QColor kFormGrey{202, 202, 202};

// The main window from the keyboard. Each key does what a click on its
// control does, with the same refusals, questions and sounds, whichever
// button holds the focus. Space and Enter are left alone, so the focus sink
// still ignores them, and no key joins the Tab order.
//
//   R          roll the dice               1 to 5   hold or release that die
//   C          clear all holds             Up/Down  move the category cursor
//   S          score in the category under the cursor
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "play/Choice.h"
#include "play/Game.h"
#include "ui/Main.h"
#include "ui/mainwindow/Controls.h"
#include "ui/mainwindow/Edit.h"
#include "widgets/Accessible.h"
#include "widgets/Controls.h"

namespace {
// The ring stands this far outside its cell, in the gap between the rows.
constexpr int kCursorMargin = 3;
}  // namespace

void TfrmMain::BuildKeys() {
  auto key = [this](int code, auto action) {
    auto* shortcut = new QShortcut(QKeySequence(code), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, action);
  };
  // A control the mouse could not click, the key cannot press either.
  auto clickable = [this](const QWidget* control) { return control->isVisibleTo(this) && control->isEnabled(); };

  key(Qt::Key_R, [this, clickable] {
    if (clickable(FUi->imgDiceRoll)) imgDiceRollClick();
  });
  for (int i = 1; i <= kDiceCount; ++i)
    key(Qt::Key_0 + i, [this, clickable, i] {
      if (clickable(FUi->FDiceImages[i])) ToggleHold(i);
    });
  key(Qt::Key_C, [this, clickable] {
    if (!clickable(FUi->btnClearHolds)) return;
    // As a click would, the button takes the focus.
    FUi->btnClearHolds->setFocus(Qt::ShortcutFocusReason);
    btnClearHoldsClick();
  });
  key(Qt::Key_Up, [this] { MoveCategoryCursor(-1); });
  key(Qt::Key_Down, [this] { MoveCategoryCursor(1); });
  key(Qt::Key_S, [this] { ScoreAtCursor(); });

  FUi->shpCursor =
      new widgets::TShape(FUi->Panel2, palette().color(QPalette::Highlight), palette().color(QPalette::Highlight));
  FUi->shpCursor->hide();
}

int& TfrmMain::CategoryCursor() { return FCategoryCursors[FGame->CurrentPlayer() == 0 ? 0 : 1]; }

// The cursor rests on an open category of the player whose turn it is: it
// starts each game on the first, and moves on by itself when its category
// is entered.
void TfrmMain::PlaceCategoryCursor() {
  const play::TGame& game = *FGame;
  const TScoreColumn& column = play::Column(game, game.CurrentPlayer());
  if (FCursorGame != game.GameSerial()) {
    FCursorGame = game.GameSerial();
    FCategoryCursors.fill(0);
  }
  const int cursor = play::NextOpenCategory(column, std::max(CategoryCursor(), 0), 1);
  CategoryCursor() = cursor;
  for (int c = 0; c < kCategoryCount; ++c) widgets::SetAccessibleCurrent(FUi->FCells[c], c == cursor);

  if (cursor < 0 || !FCursorShown || game.GameOver()) {
    FUi->shpCursor->hide();
    return;
  }
  TEdit* cell = FUi->FCells[cursor];
  FUi->shpCursor->setParent(cell->parentWidget());
  FUi->shpCursor->setGeometry(cell->geometry().adjusted(-kCursorMargin, -kCursorMargin, kCursorMargin, kCursorMargin));
  FUi->shpCursor->stackUnder(cell);
  FUi->shpCursor->show();
}

void TfrmMain::MoveCategoryCursor(int Step) {
  FCursorShown = true;
  PlaceCategoryCursor();
  int& cursor = CategoryCursor();
  if (cursor < 0) return;
  // With no other cell open, the way round ends on the cursor's own.
  cursor = play::NextOpenCategory(play::Column(*FGame, FGame->CurrentPlayer()), cursor + Step, Step);
  PlaceCategoryCursor();
  // The keys work from any button; the focus comes back to the sink, as
  // after a click on a cell, and now stands for the cursor's cell.
  ParkFocus();
  widgets::AnnounceCurrent(FUi->FCells[CategoryCursor()]);
}

void TfrmMain::ScoreAtCursor() {
  FCursorShown = true;
  PlaceCategoryCursor();
  const int cursor = CategoryCursor();
  if (cursor >= 0) TakeCategory(static_cast<std::uint8_t>(cursor));
}

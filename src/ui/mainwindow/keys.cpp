// The main window from the keyboard. Each key does what a click on its
// control does, with the same refusals, questions and sounds, whichever
// button holds the focus. Space and Enter are left alone, so the focus sink
// still ignores them, and no key joins the Tab order.
//
//   R          roll the dice               1 to 5   hold or release that die
//   C          clear all holds             Up/Down  move the category cursor
//   S          score in the category under the cursor
//   H          advice: the best choice now (a right click on the window, or
//              the Menu key, offers it too, with the review of the game's play)
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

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
  key(Qt::Key_H, [this] { AskAdvice(); });

  FUi->shpCursor =
      new widgets::TShape(FUi->Panel2, palette().color(QPalette::Highlight), palette().color(QPalette::Highlight));
  FUi->shpCursor->hide();
}

// The ring and the reader's current cell on the game's cursor.
void TfrmMain::PlaceCategoryCursor() {
  const play::TGame& game = *FGame;
  const int cursor = play::CategoryCursor(game);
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
  if (play::CategoryCursor(*FGame) < 0) {
    PlaceCategoryCursor();
    return;
  }
  play::MoveCategoryCursor(*FGame, Step);
  PlaceCategoryCursor();
  // The keys work from any button; the focus comes back to the sink, as
  // after a click on a cell, and now stands for the cursor's cell.
  ParkFocus();
  widgets::AnnounceCurrent(FUi->FCells[play::CategoryCursor(*FGame)]);
}

void TfrmMain::ScoreAtCursor() {
  FCursorShown = true;
  PlaceCategoryCursor();
  const int cursor = play::CategoryCursor(*FGame);
  if (cursor >= 0) TakeCategory(static_cast<std::uint8_t>(cursor));
}

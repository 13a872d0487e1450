// The main window from the keyboard. Each key does what a click on its
// control does, with the same refusals, questions and sounds, whichever
// button holds the focus; a key the table refuses says why. Space and Enter
// are left alone, so the focus sink still ignores them, and no key joins the
// Tab order.
//
//   R          roll the dice               1 to 5   hold or release that die
//   C          clear all holds             Up/Down  move the category cursor
//   S          score in the category under the cursor
//   D          say the dice again: their faces and holds, the rolls left
//              and the best open categories
//   T          say the turn, both players' totals and how they stand
//   H          advice: the best choice now (a right click on the window, or
//              the Menu key, offers it too, with the review of the game's play)
//
// The keys arrive as key presses, never as shortcuts: Qt takes a shortcut
// before the key press is made, so the accessibility bridge, which hands
// each key press to the screen reader first, would never see it, and the
// reader's key echo and its own commands would miss those keys. The keypad
// is the reader's (its review keys), whatever Num Lock says, and keys with
// Ctrl, Alt or Meta are left to whoever else wants them.
#include <QKeyEvent>
#include <QPushButton>

#include "play/Choice.h"
#include "play/Game.h"
#include "play/Table.h"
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
  // Buttons take arrow keys for their own moves; the game's keys are seen
  // first, from whichever control of the window has the focus. The bridge's
  // filter is the application's, and so still runs before these.
  for (QWidget* control : findChildren<QWidget*>()) control->installEventFilter(this);
  FUi->shpCursor =
      new widgets::TShape(FUi->Panel2, palette().color(QPalette::Highlight), palette().color(QPalette::Highlight));
  FUi->shpCursor->hide();
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
  if (!GameKey(*event)) QWidget::keyPressEvent(event);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && GameKey(*static_cast<QKeyEvent*>(event))) return true;
  return QWidget::eventFilter(watched, event);
}

bool TfrmMain::GameKey(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::KeypadModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return false;
  // A control the mouse could not click, the key cannot press either.
  auto clickable = [this](const QWidget* control) { return control->isVisibleTo(this) && control->isEnabled(); };
  const int key = event.key();
  const bool die = key >= Qt::Key_1 && key < Qt::Key_1 + kDiceCount;
  const bool ours = die || key == Qt::Key_R || key == Qt::Key_C || key == Qt::Key_S || key == Qt::Key_D ||
                    key == Qt::Key_T || key == Qt::Key_H ||
                    key == Qt::Key_Up || key == Qt::Key_Down;
  if (!ours) return false;
  // The ring shows from the first key on, on the cell the cursor is on.
  const bool ringWasShown = FCursorShown;
  ShowCategoryCursor();

  if (key == Qt::Key_R) {
    if (clickable(FUi->imgDiceRoll)) imgDiceRollClick();
    else AnnounceRefusal();
  } else if (die) {
    const int i = key - Qt::Key_0;
    if (clickable(FUi->FDiceImages[i])) ToggleHold(i);
    else AnnounceRefusal();
  } else if (key == Qt::Key_C) {
    if (clickable(FUi->btnClearHolds)) {
      // As a click would, the button takes the focus.
      FUi->btnClearHolds->setFocus(Qt::ShortcutFocusReason);
      btnClearHoldsClick();
    } else {
      AnnounceRefusal();
    }
  } else if (key == Qt::Key_S) {
    ScoreAtCursor();
  } else if (key == Qt::Key_D) {
    AnnounceTable();
  } else if (key == Qt::Key_T) {
    AnnounceTotals();
  } else if (key == Qt::Key_H) {
    AskAdvice();
  } else {
    // The first key shows where the cursor is before it moves it.
    MoveCategoryCursor(ringWasShown ? (key == Qt::Key_Up ? -1 : 1) : 0);
  }
  return true;
}

void TfrmMain::ShowCategoryCursor() {
  if (FCursorShown) return;
  FCursorShown = true;
  PlaceCategoryCursor();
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
  const int before = play::CategoryCursor(*FGame);
  if (before < 0) {
    PlaceCategoryCursor();
    return;
  }
  if (Step != 0) play::MoveCategoryCursor(*FGame, Step);
  PlaceCategoryCursor();
  // The keys work from any button; the focus comes back to the sink, as
  // after a click on a cell, and now stands for the cursor's cell.
  const int after = play::CategoryCursor(*FGame);
  ParkFocus();
  // A reader says nothing of a focus that stays where it was: the one open
  // cell is said as a message.
  if (Step != 0 && after == before) AnnounceOnlyCell(after);
  else widgets::AnnounceCurrent(FUi->FCells[after]);
}

void TfrmMain::ScoreAtCursor() {
  FCursorShown = true;
  PlaceCategoryCursor();
  const int cursor = play::CategoryCursor(*FGame);
  if (cursor < 0) return;
  if (!play::CanScore(*FGame, static_cast<std::uint8_t>(cursor))) {
    AnnounceRefusal();
    ParkFocus();
    return;
  }
  TakeCategory(static_cast<std::uint8_t>(cursor));
}

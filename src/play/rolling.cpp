// The dice area between entries: whether a roll may start, which dice roll,
// the roll count, and the hold controls kept in step with the hold state.
#include <QPushButton>
#include <QLabel>
#include <QTimer>

#include "platform/Dialogs.h"
#include "ui/Main.h"

using platform::TSpeedButton;

void TfrmMain::UpdateRollCaption() {
  QString caption;
  if (FGameOver)
    caption = QStringLiteral("Game Over");
  else if (FRollsTaken == 0)
    caption = QStringLiteral("Roll Dice");
  else if (FRollsTaken == 1)
    caption = QStringLiteral("Roll 1");
  else if (FRollsTaken == 2)
    caption = QStringLiteral("Roll 2");
  else
    caption = QStringLiteral("Roll 3");
  platform::SetCaption(lblRoll, caption);
}

bool TfrmMain::AnyDieHeld() const {
  for (int i = 1; i <= 5; ++i)
    if (FHoldButtons[i]->Down()) return true;
  return false;
}

bool TfrmMain::AllDiceHeld() const {
  for (int i = 1; i <= 5; ++i)
    if (!FHoldButtons[i]->Down()) return false;
  return true;
}

void TfrmMain::RefreshHolds() {
  for (int i = 1; i <= 5; ++i) {
    const bool held = FHoldButtons[i]->Down();
    FHoldShapes[i]->setVisible(held);
    FHoldButtons[i]->setText(held ? QStringLiteral("Release") : QStringLiteral("Hold"));
  }
  btnClearHolds->setEnabled(AnyDieHeld());
}

void TfrmMain::DisableDice() {
  for (int i = 1; i <= 5; ++i) {
    FHoldButtons[i]->setEnabled(false);
    FDiceImages[i]->setEnabled(false);
  }
  btnClearHolds->setEnabled(false);
}

void TfrmMain::StopDice() {
  for (int i = 1; i <= 5; ++i) FDiceTimers[i]->stop();
  FRolling = false;
  imgDiceRoll->setEnabled(true);
}

// The die picture stands for its hold button: the same toggle, the same
// handler, so the caption, bar and sound cannot drift apart.
void TfrmMain::ToggleHold(int Die) {
  TSpeedButton* button = FHoldButtons[Die];
  button->SetDown(!button->Down());
  button->Click();
}

void TfrmMain::imgDice1Click() { ToggleHold(1); }
void TfrmMain::imgDice2Click() { ToggleHold(2); }
void TfrmMain::imgDice3Click() { ToggleHold(3); }
void TfrmMain::imgDice4Click() { ToggleHold(4); }
void TfrmMain::imgDice5Click() { ToggleHold(5); }

void TfrmMain::spdDice1Click(QObject* Sender) {
  RefreshHolds();
  btnClearHolds->repaint();
  const auto* button = qobject_cast<const TSpeedButton*>(Sender);
  DiceClickSound(button ? button->Down() : true);
}

void TfrmMain::btnClearHoldsClick() {
  // Only a player's own click is heard; a new turn clears the holds silently.
  if (btnClearHolds->hasFocus()) DiceClickSound(false);
  for (int i = 1; i <= 5; ++i) FHoldButtons[i]->SetDown(false);
  RefreshHolds();
}

void TfrmMain::imgDiceRollClick() {
  if (FRolling || FGameOver || FRollsTaken >= 3) return;
  if (AllDiceHeld()) {
    platform::ShowMessage(
        QStringLiteral("You have all your dice on hold.\r\rRemove at least one hold and roll again."));
    return;
  }

  btnClearHolds->setEnabled(false);
  btnClearHolds->repaint();
  imgDiceRoll->SetPicture(FRollPicPressed);

  int held = 0;
  for (int i = 1; i <= 5; ++i) {
    if (FHoldButtons[i]->Down()) {
      ++held;
    } else {
      FDiceImages[i]->hide();
      FHoldButtons[i]->setEnabled(false);
    }
  }
  // The rattle below holds the thread: paint the pressed picture and the
  // vanished dice first, or the player sees nothing change until it ends.
  pnlDice->repaint();

  for (int i = 1; i <= 5; ++i) {
    FRolls[i] = 0;
    FDiceTimers[i]->setInterval(20);
    if (FHoldButtons[i]->Down())
      FDiceTimers[i]->stop();
    else
      FDiceTimers[i]->start();
  }
  imgDiceRoll->setEnabled(false);
  FRolling = true;

  PlaySoundFile(held > 2 ? QStringLiteral("DiceRattle2.wav") : QStringLiteral("DiceRattle1.wav"), false);

  for (int i = 1; i <= 5; ++i) {
    FDiceImages[i]->show();
    FDiceImages[i]->setEnabled(true);
    FHoldButtons[i]->setEnabled(true);
  }
  btnClearHolds->setEnabled(FRollsTaken != 2 && AnyDieHeld());
  ++FRollsTaken;
  UpdateRollCaption();
  imgDiceRoll->SetPicture(FRollPic);

  // The timers came due while the rattle held the thread, and Qt would fire
  // them all at once on return; restarting them lets the tumble begin one
  // interval after the rattle, at its proper pace.
  for (int i = 1; i <= 5; ++i)
    if (FDiceTimers[i]->isActive()) FDiceTimers[i]->start();
}

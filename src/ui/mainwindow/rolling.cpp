// The dice area between entries: whether a roll may start, which dice roll,
// the roll count, and the hold controls kept in step with the holds.
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "play/Roll.h"
#include "play/Tumble.h"
#include "ui/Main.h"
#include "ui/mainwindow/CategoryLabel.h"
#include "ui/mainwindow/Controls.h"
#include "widgets/Controls.h"
#include "widgets/Dialogs.h"

using widgets::TSpeedButton;

void TfrmMain::UpdateRollCaption() {
  const std::string_view caption = play::RollCaption(*FGame);
  widgets::SetCaption(FUi->lblRoll, GameText("Rolls", caption));
  RefreshAccessibleNames();
}

bool TfrmMain::AnyDieHeld() const { return play::AnyDieHeld(*FGame); }
bool TfrmMain::AllDiceHeld() const { return play::AllDiceHeld(*FGame); }

void TfrmMain::RefreshHolds() {
  for (int i = 1; i <= kDiceCount; ++i) {
    const bool held = FGame->Held(i);
    FUi->FHoldButtons[i]->SetDown(held);
    FUi->FHoldShapes[i]->setVisible(held);
    FUi->FHoldButtons[i]->setText(held ?
                                       //: button under a held die, 59 px wide, about 8 characters
                                      tr("Release")
                                       //: button under a die, 59 px wide, about 8 characters
                                       : tr("Hold"));
  }
  FUi->btnClearHolds->setEnabled(AnyDieHeld());
  RefreshDiceNames();
}

void TfrmMain::DisableDice() {
  for (int i = 1; i <= kDiceCount; ++i) {
    FUi->FHoldButtons[i]->setEnabled(false);
    FUi->FDiceImages[i]->setEnabled(false);
  }
  FUi->btnClearHolds->setEnabled(false);
}

void TfrmMain::StopDice() {
  for (int i = 1; i <= kDiceCount; ++i) FUi->FDiceTimers[i]->stop();
  play::EndRoll(*FGame);
  FUi->imgDiceRoll->setEnabled(true);
}

// The die picture stands for its hold button: the same toggle, the same
// handler, so the caption, bar and sound cannot drift apart.
void TfrmMain::ToggleHold(int Die) {
  TSpeedButton* button = FUi->FHoldButtons[Die];
  button->SetDown(!button->Down());
  button->Click();
}

void TfrmMain::imgDice1Click() { ToggleHold(1); }
void TfrmMain::imgDice2Click() { ToggleHold(2); }
void TfrmMain::imgDice3Click() { ToggleHold(3); }
void TfrmMain::imgDice4Click() { ToggleHold(4); }
void TfrmMain::imgDice5Click() { ToggleHold(5); }

// The button has toggled itself; the hold follows it.
void TfrmMain::spdDice1Click(QObject* Sender) {
  const auto* button = qobject_cast<const TSpeedButton*>(Sender);
  for (int i = 1; i <= kDiceCount; ++i)
    if (button && FUi->FHoldButtons[i] == button) play::SetHold(*FGame, i, button->Down());
  RefreshHolds();
  FUi->btnClearHolds->repaint();
  DiceClickSound(button ? button->Down() : true);
  AnnounceHold(Sender);
}

void TfrmMain::btnClearHoldsClick() {
  // Only a player's own click is heard; a new turn clears the holds silently.
  if (FUi->btnClearHolds->hasFocus()) DiceClickSound(false);
  AnnounceHoldsCleared();
  play::ClearHolds(*FGame);
  RefreshHolds();
}

void TfrmMain::imgDiceRollClick() {
  if (!play::RollAllowed(*FGame)) return;
  if (AllDiceHeld()) {
    //: message box when every die is held; keep the two line breaks
    widgets::ShowMessage(tr("You have all your dice on hold.\r\rRemove at least one hold and roll again."));
    return;
  }

  FUi->btnClearHolds->setEnabled(false);
  FUi->btnClearHolds->repaint();
  FUi->imgDiceRoll->SetPicture(FRollPicPressed);

  for (int i = 1; i <= kDiceCount; ++i) {
    if (!FGame->Held(i)) {
      FUi->FDiceImages[i]->hide();
      FUi->FHoldButtons[i]->setEnabled(false);
    }
  }
  // The rattle below holds the thread: paint the pressed picture and the
  // vanished dice first, or the player sees nothing change until it ends.
  FUi->pnlDice->repaint();

  play::BeginRoll(*FGame);
  for (int i = 1; i <= kDiceCount; ++i) {
    FUi->FDiceTimers[i]->setInterval(play::kTumbleInterval);
    if (FGame->Held(i)) FUi->FDiceTimers[i]->stop();
    else FUi->FDiceTimers[i]->start();
  }
  FUi->imgDiceRoll->setEnabled(false);

  PlaySoundFile(play::RattlesHeld(*FGame) ? QStringLiteral("DiceRattle2.wav") : QStringLiteral("DiceRattle1.wav"),
                false);

  for (int i = 1; i <= kDiceCount; ++i) {
    FUi->FDiceImages[i]->show();
    FUi->FDiceImages[i]->setEnabled(true);
    FUi->FHoldButtons[i]->setEnabled(true);
  }
  FUi->btnClearHolds->setEnabled(FGame->RollsTaken() != play::kRollsPerTurn - 1 && AnyDieHeld());
  play::CountRoll(*FGame);
  UpdateRollCaption();
  FUi->imgDiceRoll->SetPicture(FRollPic);

  // The timers came due while the rattle held the thread, and Qt would fire
  // them all at once on return; restarting them lets the tumble begin one
  // interval after the rattle, at its proper pace.
  for (int i = 1; i <= kDiceCount; ++i)
    if (FUi->FDiceTimers[i]->isActive()) FUi->FDiceTimers[i]->start();
}

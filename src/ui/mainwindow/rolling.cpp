// The dice area between entries: holds, the roll and its rattle. The rules
// are the game's (play/Steps.h); here each step is carried out and shown.
#include <QPushButton>
#include <QTimer>

#include "play/Roll.h"
#include "play/Steps.h"
#include "play/Tumble.h"
#include "ui/Main.h"
#include "ui/mainwindow/Controls.h"
#include "widgets/Controls.h"
#include "widgets/Dialogs.h"

bool TfrmMain::AnyDieHeld() const { return play::AnyDieHeld(*FGame); }

void TfrmMain::StopDice() {
  for (int i = 1; i <= kDiceCount; ++i) FUi->FDiceTimers[i]->stop();
  play::EndRoll(*FGame);
  ShowGame();
}

// The die's picture, its button and its key all come here.
void TfrmMain::ToggleHold(int Die) {
  const play::THoldStep step = play::ToggleHold(*FGame, Die);
  ShowGame();
  FUi->btnClearHolds->repaint();
  DiceClickSound(step.Held);
  AnnounceHold(step.Die, step.Held);
}

void TfrmMain::imgDice1Click() { ToggleHold(1); }
void TfrmMain::imgDice2Click() { ToggleHold(2); }
void TfrmMain::imgDice3Click() { ToggleHold(3); }
void TfrmMain::imgDice4Click() { ToggleHold(4); }
void TfrmMain::imgDice5Click() { ToggleHold(5); }

// A hold button's click, whichever of the five sent it. The button has
// toggled itself already; the game decides, and the drawing sets it back in
// step. A click that comes from no hold button is heard as a hold and
// changes nothing.
void TfrmMain::spdDice1Click(QObject* Sender) {
  for (int i = 1; i <= kDiceCount; ++i)
    if (FUi->FHoldButtons[i] == Sender) return ToggleHold(i);
  DiceClickSound(true);
}

// Only the player's own press comes here; a new turn lets the holds go
// silently.
void TfrmMain::btnClearHoldsClick() {
  DiceClickSound(false);
  AnnounceHoldsCleared();
  play::ClearAllHolds(*FGame);
  ShowGame();
}

void TfrmMain::imgDiceRollClick() {
  RecordRoll();
  const play::TRollStep step = play::Roll(*FGame);
  if (step.Answer == play::TRollAnswer::Refused) return;
  if (step.Answer == play::TRollAnswer::AllHeld) {
    //: message box when every die is held; keep the two line breaks
    widgets::ShowMessage(tr("You have all your dice on hold.\r\rRemove at least one hold and roll again."));
    return;
  }

  ShowRollPressed();
  for (int i = 1; i <= kDiceCount; ++i) {
    FUi->FDiceTimers[i]->setInterval(play::kTumbleInterval);
    if (FGame->Held(i)) FUi->FDiceTimers[i]->stop();
    else FUi->FDiceTimers[i]->start();
  }
  PlaySoundFile(step.HeavyRattle ? QStringLiteral("DiceRattle2.wav") : QStringLiteral("DiceRattle1.wav"), false);

  FUi->imgDiceRoll->SetPicture(FRollPic);
  ShowGame();

  // The timers came due while the rattle held the thread, and Qt would fire
  // them all at once on return; restarting them lets the tumble begin one
  // interval after the rattle, at its proper pace.
  for (int i = 1; i <= kDiceCount; ++i)
    if (FUi->FDiceTimers[i]->isActive()) FUi->FDiceTimers[i]->start();
}

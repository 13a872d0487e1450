// The tumble on its timers: the schedule is the game's (play/Tumble.h);
// here each tick shows its face at once, and the last one settles the roll.
#include <QTimer>

#include "platform/Random.h"
#include "play/Roll.h"
#include "play/Tumble.h"
#include "ui/Main.h"
#include "ui/mainwindow/Controls.h"
#include "widgets/Controls.h"

void TfrmMain::TumbleTick(int Die) {
  QTimer* timer = FUi->FDiceTimers[Die];
  // A tick that outlives its roll (a new game stopped the dice) only ends itself.
  if (!FGame->Rolling()) {
    timer->stop();
    return;
  }

  const int draw = platform::Random(play::FaceChoices(FGame->Face(Die)));
  const play::TTick tick = play::TickDie(*FGame, Die, draw);
  if (tick == play::TTick::SlowDown) {
    // Setting the interval restarts the timer, so the slower pace applies to
    // the gap after this tick.
    timer->setInterval(timer->interval() * 2);
  } else if (tick == play::TTick::Last) {
    timer->stop();
  }

  // A frame of the tumble: only this die is drawn, and read out only as it lands.
  FUi->FDiceImages[Die]->SetPicture(FDieFaces[FGame->Face(Die)]);
  FUi->FDiceImages[Die]->repaint();
  if (tick == play::TTick::Last) RefreshDiceNames();

  if (tick != play::TTick::Last || !AllTumblesStopped()) return;
  play::EndRoll(*FGame);
  AnnounceRoll();
  EvaluateRoll();
}

bool TfrmMain::AllTumblesStopped() const {
  for (int i = 1; i <= kDiceCount; ++i)
    if (FUi->FDiceTimers[i]->isActive()) return false;
  return true;
}

void TfrmMain::tmrDiceTimer() { TumbleTick(1); }
void TfrmMain::tmrDice2Timer() { TumbleTick(2); }
void TfrmMain::tmrDice3Timer() { TumbleTick(3); }
void TfrmMain::tmrDice4Timer() { TumbleTick(4); }
void TfrmMain::tmrDice5Timer() { TumbleTick(5); }

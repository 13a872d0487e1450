// The tumble: each rolling die runs through random faces on its own timer,
// slows down twice and stops on its result, die 1 first and die 5 last.
#include <QTimer>

#include "platform/Random.h"
#include "ui/Main.h"

namespace {
// A die slows down after these many ticks, each time to half its pace.
constexpr int kFirstSlowDown = 7;
constexpr int kSecondSlowDown = 14;
// Die i stops on the tick with this count plus i, so the dice settle left to right.
constexpr int kLastTickBase = 17;

// A face other than the one showing, each of the five equally likely; a die
// that has never rolled may show any of the six.
int NextFace(int current) {
  if (current == 0) return platform::Random(6) + 1;
  int face = platform::Random(5) + 1;
  if (face >= current) ++face;
  return face;
}
}  // namespace

void TfrmMain::TumbleTick(int Die) {
  QTimer* timer = FDiceTimers[Die];
  // A tick that outlives its roll (a new game stopped the dice) only ends itself.
  if (!FRolling) {
    timer->stop();
    return;
  }

  const int count = FRolls[Die];
  bool lastTick = false;
  if (count == kFirstSlowDown || count == kSecondSlowDown) {
    // Setting the interval restarts the timer, so the slower pace applies to
    // the gap after this tick.
    timer->setInterval(timer->interval() * 2);
  } else if (count == Die + kLastTickBase) {
    timer->stop();
    lastTick = true;
  }
  FRolls[Die] = count + 1;

  int& face = FDice[Die - 1];
  face = NextFace(face);
  FDiceImages[Die]->SetPicture(FDieFaces[face]);
  FDiceImages[Die]->repaint();

  if (!lastTick || !AllTumblesStopped()) return;
  FRolling = false;
  imgDiceRoll->setEnabled(true);
  if (FRollsTaken == 3) {
    imgDiceRoll->hide();
    DisableDice();
  }
  ClearHints();
  EvaluateRoll();
}

bool TfrmMain::AllTumblesStopped() const {
  for (int i = 1; i <= 5; ++i)
    if (FDiceTimers[i]->isActive()) return false;
  return true;
}

void TfrmMain::tmrDiceTimer() { TumbleTick(1); }
void TfrmMain::tmrDice2Timer() { TumbleTick(2); }
void TfrmMain::tmrDice3Timer() { TumbleTick(3); }
void TfrmMain::tmrDice4Timer() { TumbleTick(4); }
void TfrmMain::tmrDice5Timer() { TumbleTick(5); }

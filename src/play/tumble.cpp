// Placeholder bodies until this subsystem lands; each is replaced by its real one.
#include "ui/Main.h"

void TfrmMain::TumbleTick(int) {}
bool TfrmMain::AllTumblesStopped() const { return true; }
void TfrmMain::tmrDiceTimer() {}
void TfrmMain::tmrDice2Timer() {}
void TfrmMain::tmrDice3Timer() {}
void TfrmMain::tmrDice4Timer() {}
void TfrmMain::tmrDice5Timer() {}

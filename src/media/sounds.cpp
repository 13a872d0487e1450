// Placeholder bodies until this subsystem lands; each is replaced by its real one.
#include "ui/Main.h"

void TfrmMain::PlaySoundFile(const QString&, bool) {}
void TfrmMain::DiceClickSound(bool) {}
void TfrmMain::PlaySelectSound() {}
void TfrmMain::btnMuteClick() {}

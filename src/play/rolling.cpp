// Placeholder bodies until this subsystem lands; each is replaced by its real one.
#include "ui/Main.h"

void TfrmMain::UpdateRollCaption() {}
bool TfrmMain::AnyDieHeld() const { return false; }
bool TfrmMain::AllDiceHeld() const { return false; }
void TfrmMain::RefreshHolds() {}
void TfrmMain::DisableDice() {}
void TfrmMain::StopDice() {}
void TfrmMain::ToggleHold(int) {}
void TfrmMain::imgDice1Click() {}
void TfrmMain::imgDice2Click() {}
void TfrmMain::imgDice3Click() {}
void TfrmMain::imgDice4Click() {}
void TfrmMain::imgDice5Click() {}
void TfrmMain::spdDice1Click(QObject*) {}
void TfrmMain::btnClearHoldsClick() {}
void TfrmMain::imgDiceRollClick() {}

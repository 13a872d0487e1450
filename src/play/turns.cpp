// Placeholder bodies until this subsystem lands; each is replaced by its real one.
#include "ui/Main.h"

void TfrmMain::NewGame() {}
void TfrmMain::StartTurn() {}
void TfrmMain::AdvanceTurn() {}
void TfrmMain::SwitchPlayer() {}
bool TfrmMain::AllPlayersFinished() const { return false; }
void TfrmMain::CommitScore(std::uint8_t, int) {}
void TfrmMain::PlayerFinished() {}
void TfrmMain::btnNewClick() {}

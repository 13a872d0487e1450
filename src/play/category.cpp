// Placeholder bodies until this subsystem lands; each is replaced by its real one.
#include "ui/Main.h"

void TfrmMain::EvaluateRoll() {}
bool TfrmMain::CanScore(std::uint8_t) const { return false; }
bool TfrmMain::ConfirmEarlyFinish() { return false; }
void TfrmMain::EnterScoreOrZero(std::uint8_t, const QString&) {}
void TfrmMain::ScoreCellClick(std::uint8_t, const QString&) {}
void TfrmMain::FixedScoreCellClick(std::uint8_t, const QString&) {}
void TfrmMain::edtQuintaroClick() {}
void TfrmMain::edtOneClick() {}
void TfrmMain::edtTwoClick() {}
void TfrmMain::edtThreeClick() {}
void TfrmMain::edtFourClick() {}
void TfrmMain::edtFiveClick() {}
void TfrmMain::edtSixClick() {}
void TfrmMain::edtThreeofKindClick() {}
void TfrmMain::edtFourofKindClick() {}
void TfrmMain::edtFullHouseClick() {}
void TfrmMain::edtSmallStraightClick() {}
void TfrmMain::edtLargeStraightClick() {}
void TfrmMain::edtChanceClick() {}

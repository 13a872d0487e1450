// Placeholder bodies until the high-scores window lands.
#include "ui/HighScores.h"
TfrmHighScores* frmHighScores = nullptr;
TfrmHighScores::TfrmHighScores(QWidget* owner) : QDialog(owner) {}
QLabel* TfrmHighScores::FindRowLabel(const QString&, int) const { return nullptr; }
void TfrmHighScores::LoadHighScores() {}
void TfrmHighScores::FormCreate() {}
void TfrmHighScores::FormShow() {}
void TfrmHighScores::btnNewGameClick() {}
void TfrmHighScores::btnCloseClick() {}

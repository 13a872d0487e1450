// Placeholder bodies until the celebration window lands.
#include "ui/Quintaro.h"
TfrmQuintaro* frmQuintaro = nullptr;
TfrmQuintaro::TfrmQuintaro(QWidget* owner) : QDialog(owner) {}
void TfrmQuintaro::Timer1Timer() {}
void TfrmQuintaro::Timer2Timer() {}

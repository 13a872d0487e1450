// Placeholder bodies until this subsystem lands; each is replaced by its real one.
#include "ui/Main.h"

bool TfrmMain::LoadAsset(QPixmap&, const QString&) { return false; }
void TfrmMain::LoadBitmapAsset(QPixmap&, const QString&) {}
void TfrmMain::LoadAssets() {}

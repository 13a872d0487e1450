// Placeholder bodies until this subsystem lands; each is replaced by its real one.
#include "ui/Main.h"

int TfrmMain::InsertHighScore(const QString&, int) { return 0; }

// Placeholder bodies until this subsystem lands; each is replaced by its real one.
#include "ui/Main.h"

void TfrmMain::EnsureRegistryDefaults() {}

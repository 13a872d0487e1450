// Placeholder bodies until this subsystem lands; each is replaced by its real one.
#include "ui/Main.h"

TfrmMain* frmMain = nullptr;

void TfrmMain::FormCreate() {}
TfrmMain::~TfrmMain() = default;

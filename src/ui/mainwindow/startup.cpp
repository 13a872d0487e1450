#include "platform/Application.h"
#include "platform/Random.h"
#include "play/Game.h"
#include "ui/Main.h"
#include "ui/mainwindow/Advisor.h"
#include "ui/mainwindow/Controls.h"
#include "widgets/Colors.h"

TfrmMain* frmMain = nullptr;

// Runs before the main window is first shown: whatever it reports, and the
// first new-game dialog, are on the screen by themselves.
void TfrmMain::FormCreate() {
  platform::Randomize();
  pMute = false;
  PrepareWindow(platform::ExeDir());
  EnsureRegistryDefaults();
  NewGame();
}

void TfrmMain::PrepareWindow(const QString& AppDir) {
  FAppDir = AppDir;
  FFontHintColor = widgets::clTeal;
  FFontSetColor = widgets::clNavy;
  WireControlArrays();
  LockScoreCells();
  NameControls();
  LoadAssets();
  ResetScoreSheet();
  RefreshScoreSheet();
}

// The pictures are values and the controls children, so they go with the
// window; nothing is written anywhere when the program ends.
TfrmMain::~TfrmMain() {
  if (frmMain == this) frmMain = nullptr;
}

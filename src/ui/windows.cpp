#include <QPushButton>

#include "platform/Modal.h"
#include "ui/About.h"
#include "ui/HighScores.h"
#include "ui/Main.h"

namespace {
// The viewer shows the two panels only: the column of buttons is cut off.
constexpr int kViewerWidth = 425;
}  // namespace

void TfrmMain::btnHighScoresClick() {
  platform::ShowModalWindow(frmHighScores, this, [](TfrmHighScores& scores) {
    scores.GameInProgress = true;
    scores.resize(kViewerWidth, scores.height());
  });
}

void TfrmMain::btnAboutClick() { platform::ShowModalWindow(frmAbout, this); }

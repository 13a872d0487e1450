#include <QPushButton>

#include "platform/Modal.h"
#include "ui/About.h"
#include "ui/HighScores.h"
#include "ui/Main.h"

void TfrmMain::btnHighScoresClick() {
  platform::ShowModalWindow(frmHighScores, this, [](TfrmHighScores& scores) {
    scores.GameInProgress = true;
    // The viewer shows the two panels only: the column of buttons is cut off.
    scores.SetOuterWidth(TfrmHighScores::kNarrowWidth);
  });
}

void TfrmMain::btnAboutClick() { platform::ShowModalWindow(frmAbout, this); }

#include <QPushButton>

#include "ui/About.h"
#include "ui/HighScores.h"
#include "ui/Main.h"
#include "widgets/Modal.h"

void TfrmMain::btnHighScoresClick() {
  widgets::ShowModalWindow(frmHighScores, this, [](TfrmHighScores& scores) {
    scores.GameInProgress = true;
    // The viewer shows the two panels only: the column of buttons is cut off.
    scores.SetOuterWidth(TfrmHighScores::kNarrowWidth);
  });
}

void TfrmMain::btnAboutClick() { widgets::ShowModalWindow(frmAbout, this); }

// Choosing a category on screen: the hints after a roll, the celebration of
// a five of a kind, and the questions before an entry.
#include "play/Choice.h"
#include "play/Steps.h"
#include "ui/Main.h"
#include "ui/Quintaro.h"
#include "ui/mainwindow/CategoryLabel.h"
#include "ui/mainwindow/Controls.h"
#include "widgets/Controls.h"
#include "widgets/Dialogs.h"
#include "widgets/Modal.h"

// The dice lie still: the sheet shows what they are worth, once, with the
// hints the game has worked out; a five of a kind is celebrated and enters itself.
void TfrmMain::EvaluateRoll() {
  const play::TSettleStep settle = play::Settle(*FGame);
  ShowGame();
  if (!settle.QuintaroEnters) return;
  widgets::ShowModalWindow(frmQuintaro, this, [this](TfrmQuintaro& celebration) { celebration.SoundOn = !pMute; });
  CommitScore(catQuintaro, settle.QuintaroValue);
}

bool TfrmMain::ConfirmEarlyFinish() {
  return widgets::ConfirmYesNo(
      //: confirmation box before the third roll; keep the two line breaks
      tr("You still have more rolls.\r\rAre you sure you want to finish your turn?"));
}

bool TfrmMain::Ask(play::TQuestion Question, std::uint8_t Category) {
  if (Question == play::TQuestion::EarlyFinish) return ConfirmEarlyFinish();
  return widgets::ConfirmYesNo(
      //: confirmation box; %1 is a category label as the sheet shows it ("Full House")
      tr("Enter 0 for your %1?").arg(CategoryLabel(Category)));
}

void TfrmMain::TakeCategory(std::uint8_t Category) {
  // The computer's sheet is its own to fill.
  if (ComputerPlays()) return;
  const play::TCategoryChoice choice = play::ChooseCategory(*FGame, Category);
  if (choice.Allowed) {
    if (choice.SelectSound) PlaySelectSound();
    bool yes = true;
    for (const play::TQuestion question : choice.Questions)
      if (!(yes = Ask(question, Category))) break;
    if (yes) {
      RecordEntry(Category);
      CommitScore(Category, choice.Value);
    }
  }
  ParkFocus();
}

// The two kinds of cell once had handlers of their own; the game's
// ChooseCategory now tells a fixed worth from a counted one, so both are
// the one way in, TakeCategory, and stay only as the cells' named handlers.
void TfrmMain::ScoreCellClick(std::uint8_t Category) { TakeCategory(Category); }
void TfrmMain::FixedScoreCellClick(std::uint8_t Category) { TakeCategory(Category); }

void TfrmMain::edtQuintaroClick() { TakeCategory(catQuintaro); }
void TfrmMain::edtOneClick() { ScoreCellClick(catOnes); }
void TfrmMain::edtTwoClick() { ScoreCellClick(catTwos); }
void TfrmMain::edtThreeClick() { ScoreCellClick(catThrees); }
void TfrmMain::edtFourClick() { ScoreCellClick(catFours); }
void TfrmMain::edtFiveClick() { ScoreCellClick(catFives); }
void TfrmMain::edtSixClick() { ScoreCellClick(catSixes); }
void TfrmMain::edtThreeofKindClick() { ScoreCellClick(catThreeOfKind); }
void TfrmMain::edtFourofKindClick() { ScoreCellClick(catFourOfKind); }
void TfrmMain::edtChanceClick() { ScoreCellClick(catChance); }
void TfrmMain::edtFullHouseClick() { FixedScoreCellClick(catFullHouse); }
void TfrmMain::edtSmallStraightClick() { FixedScoreCellClick(catSmallStraight); }
void TfrmMain::edtLargeStraightClick() { FixedScoreCellClick(catLargeStraight); }

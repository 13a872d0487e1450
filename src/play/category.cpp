/*
 * Scores the settled dice and turns clicks on the score cells into entries. EvaluateRoll either
 * commits a five of a kind at once or fills FHints, which the click handlers later read to tell a
 * score from a zero. Those handlers test CanScore first, ask what needs asking and pass the value
 * to CommitScore; a No commits nothing. ParkFocus ends a click whichever way it went.
 */
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "rules/Scoring.h"
#include "ui/Main.h"
#include "ui/Quintaro.h"

namespace {
constexpr int kRollsPerTurn = 3;
constexpr int kFirstQuintaro = 50;
constexpr int kQuintaroBonus = 100;

QString ZeroQuestion(const QString& label) { return QStringLiteral("Enter 0 for your ") + label + QStringLiteral("?"); }
}  // namespace

void TfrmMain::EvaluateRoll() {
  const TScoreColumn& column = FScores[FCurrentPlayer];

  // A scratched five of a kind stays scratched: the roll is then an ordinary one.
  if (ScoreDice(catQuintaro, FDice) > 0 && column[catQuintaro] != 0) {
    imgDiceRoll->hide();
    platform::ShowModalWindow(frmQuintaro, this);
    const int entry = column[catQuintaro];
    // CommitScore gets the new total, not the bonus alone: an open cell gets 50, one holding 50
    // gets 150.
    CommitScore(catQuintaro, entry < 0 ? kFirstQuintaro : entry + kQuintaroBonus);
    // The roll is already entered, so no hints are worked out for it.
    return;
  }

  for (int c = 0; c < kCategoryCount; ++c) {
    // Resetting first keeps a hint from an earlier roll from surviving when the category no longer
    // scores.
    FHints[c] = kEmpty;
    if (c == catQuintaro || column[c] >= 0) continue;
    const int score = ScoreDice(static_cast<std::uint8_t>(c), FDice);
    // A score of 0 leaves the hint negative, and that is what makes a click ask before entering
    // zero.
    if (score > 0) FHints[c] = score;
  }
  RefreshScoreSheet();
}

bool TfrmMain::CanScore(std::uint8_t Category) const {
  // The range test stands first because && stops there, before Category is used as an index. A
  // scratched 0 is not negative, so it counts as taken.
  return Category < kCategoryCount && FRollsTaken >= 1 && !FRolling && !FGameOver &&
         FScores[FCurrentPlayer][Category] < 0;
}

bool TfrmMain::ConfirmEarlyFinish() {
  return platform::ConfirmYesNo(QStringLiteral("You still have more rolls.\r\rAre you sure you want to finish your turn?"));
}

// The hint is entered as it stands, without scoring the dice again, so EvaluateRoll must have run
// for this roll.
void TfrmMain::EnterScoreOrZero(std::uint8_t Category, const QString& Label) {
  if (FHints[Category] >= 0)
    CommitScore(Category, FHints[Category]);
  else if (platform::ConfirmYesNo(ZeroQuestion(Label)))
    CommitScore(Category, 0);
}

void TfrmMain::ScoreCellClick(std::uint8_t Category, const QString& Label) {
  if (CanScore(Category)) {
    // With rolls left, a Yes to finishing early leads on to the zero question when there is no
    // hint, so a click after roll 1 can ask twice. The select sound is played only when the rolls
    // are used up.
    if (FRollsTaken >= kRollsPerTurn) {
      PlaySelectSound();
      EnterScoreOrZero(Category, Label);
    } else if (ConfirmEarlyFinish()) {
      EnterScoreOrZero(Category, Label);
    }
  }
  ParkFocus();
}

// A full house or a straight is worth the same after any roll, so it is taken
// without asking about the rolls left.
void TfrmMain::FixedScoreCellClick(std::uint8_t Category, const QString& Label) {
  if (CanScore(Category)) {
    // Unlike ScoreCellClick, the hint alone decides here: a scoring straight after roll 1 is
    // entered at once with the sound, while a missing hint brings up the zero question alone.
    if (FHints[Category] < 0) {
      if (platform::ConfirmYesNo(ZeroQuestion(Label))) CommitScore(Category, 0);
    } else {
      PlaySelectSound();
      CommitScore(Category, FHints[Category]);
    }
  }
  ParkFocus();
}

// A rolled five of a kind enters itself, so a click here only ever scratches.
void TfrmMain::edtQuintaroClick() {
  // The conditions run left to right and stop at the first that fails. After roll 3 the
  // early-finish question is skipped, and a No to it means the zero question never appears.
  if (CanScore(catQuintaro) && (FRollsTaken == kRollsPerTurn || ConfirmEarlyFinish()) &&
      platform::ConfirmYesNo(ZeroQuestion(QStringLiteral("Quintaro"))))
    CommitScore(catQuintaro, 0);
  ParkFocus();
}

// The label serves only as wording for the zero question; the category picks the cell.
void TfrmMain::edtOneClick() { ScoreCellClick(catOnes, QStringLiteral("Ones")); }
void TfrmMain::edtTwoClick() { ScoreCellClick(catTwos, QStringLiteral("Twos")); }
void TfrmMain::edtThreeClick() { ScoreCellClick(catThrees, QStringLiteral("Threes")); }
void TfrmMain::edtFourClick() { ScoreCellClick(catFours, QStringLiteral("Fours")); }
void TfrmMain::edtFiveClick() { ScoreCellClick(catFives, QStringLiteral("Fives")); }
void TfrmMain::edtSixClick() { ScoreCellClick(catSixes, QStringLiteral("Sixes")); }
void TfrmMain::edtThreeofKindClick() { ScoreCellClick(catThreeOfKind, QStringLiteral("Three of a Kind")); }
void TfrmMain::edtFourofKindClick() { ScoreCellClick(catFourOfKind, QStringLiteral("Four of a Kind")); }
void TfrmMain::edtChanceClick() { ScoreCellClick(catChance, QStringLiteral("Chance")); }
void TfrmMain::edtFullHouseClick() { FixedScoreCellClick(catFullHouse, QStringLiteral("Full House")); }
void TfrmMain::edtSmallStraightClick() { FixedScoreCellClick(catSmallStraight, QStringLiteral("Small Straight")); }
void TfrmMain::edtLargeStraightClick() { FixedScoreCellClick(catLargeStraight, QStringLiteral("Large Straight")); }

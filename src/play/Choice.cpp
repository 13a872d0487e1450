/*
 * Turns the dice and the current player's column into hints, and a click on a cell into the
 * questions and value that lead to an entry. A negative cell is open, while 0 is an entry like any
 * other. ChooseCategory reads the stored hints instead of scoring again, so EvaluateHints has to
 * run on the settled dice first.
 */
#include "play/Choice.h"

#include <algorithm>
#include <cassert>

#include "rules/Scoring.h"

namespace play {

namespace {
// A full house or a straight is worth the same after any roll, so it is
// taken without asking about the rolls left.
bool FixedWorth(std::uint8_t category) {
  return category == catFullHouse || category == catSmallStraight || category == catLargeStraight;
}
}  // namespace

void EvaluateHints(TGame& game) {
  const TScoreColumn& column = game.FScores[game.FCurrentPlayer];
  for (int c = 0; c < kCategoryCount; ++c) {
    game.FHints[c] = kEmpty;
    if (c == catQuintaro || column[c] >= 0) continue;
    const int score = ScoreDice(static_cast<std::uint8_t>(c), game.FDice);
    // A score of 0 leaves the hint empty, which ChooseCategory later takes as a reason to ask
    // EnterZero.
    if (score > 0) game.FHints[c] = score;
  }
}

void ClearHints(TGame& game) { game.FHints.fill(kEmpty); }

void EnterScore(TGame& game, std::uint8_t category, int value) {
  assert(category < kCategoryCount && value >= 0);
  // Only catQuintaro may be overwritten, since its entry grows with each further one.
  assert(game.FScores[game.FCurrentPlayer][category] < 0 || category == catQuintaro);
  game.FScores[game.FCurrentPlayer][category] = value;
}

bool QuintaroEntersItself(const TGame& game) {
  // An open cell is negative and passes; only a scratched 0 fails.
  return ScoreDice(catQuintaro, game.Dice()) > 0 && game.Scores()[game.CurrentPlayer()][catQuintaro] != 0;
}

int QuintaroEntry(const TGame& game) {
  const int entry = game.Scores()[game.CurrentPlayer()][catQuintaro];
  // Successive entries run 50, 150, 250.
  return entry < 0 ? kFirstQuintaro : entry + kQuintaroBonus;
}

bool CanScore(const TGame& game, std::uint8_t category) {
  // The range check comes first because it guards the index into the column.
  return category < kCategoryCount && game.RollsTaken() >= 1 && !game.Rolling() && !game.GameOver() &&
         game.Scores()[game.CurrentPlayer()][category] < 0;
}

int NextOpenCategory(const TScoreColumn& column, int from, int step) {
  for (int n = 0; n < kCategoryCount; ++n) {
    // In C++ the remainder of a negative number is negative, so the count is added back: -1
    // becomes the last category.
    const int c = ((from + step * n) % kCategoryCount + kCategoryCount) % kCategoryCount;
    if (column[c] < 0) return c;
  }
  return -1;
}

int CategoryCursor(const TGame& game) {
  const int player = game.CurrentPlayer();
  return NextOpenCategory(Column(game, player), std::max(game.StoredCursor(player), 0), 1);
}

void MoveCategoryCursor(TGame& game, int step) {
  const int cursor = CategoryCursor(game);
  if (cursor < 0) return;
  // The last step of the full circle lands on the cursor itself, so a lone open category keeps it.
  game.FCursors[static_cast<std::size_t>(game.FCurrentPlayer)] =
      NextOpenCategory(Column(game, game.FCurrentPlayer), cursor + step, step);
}

TCategoryChoice ChooseCategory(const TGame& game, std::uint8_t category) {
  TCategoryChoice choice;
  choice.Allowed = CanScore(game, category);
  if (!choice.Allowed) return choice;
  const bool rollsLeft = game.RollsTaken() < kRollsPerTurn;
  const int hint = game.Hints()[category];

  // A rolled five of a kind enters itself, so a click here only ever scratches.
  if (category == catQuintaro) {
    if (rollsLeft) choice.Questions.push_back(TQuestion::EarlyFinish);
    choice.Questions.push_back(TQuestion::EnterZero);
    return choice;
  }
  if (FixedWorth(category)) {
    if (hint < 0) choice.Questions.push_back(TQuestion::EnterZero);
    else choice.SelectSound = true;
  } else {
    if (rollsLeft) choice.Questions.push_back(TQuestion::EarlyFinish);
    else choice.SelectSound = true;
    if (hint < 0) choice.Questions.push_back(TQuestion::EnterZero);
  }
  choice.Value = hint < 0 ? 0 : hint;
  return choice;
}

}  // namespace play

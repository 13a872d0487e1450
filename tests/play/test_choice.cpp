// Hints, five of a kind and the category choice on the plain value.
#include <gtest/gtest.h>

#include "GameProbe.h"
#include "play/Choice.h"
#include "play/Turns.h"

using namespace play;

namespace {

// Checks hints, the five-of-a-kind rule, the category choice and the cursor on game values set up
// by hand. SettledGame starts a one-player game, writes dice and roll count straight into its
// fields and only then calls EvaluateHints, so a score written later leaves those hints as they
// were. The parameterised table passes such games to ChooseCategory, while the entry and cursor
// tests go through NewGame, EnterScore and SwitchPlayer. NewGame has to come first, because it
// empties the sheets that Scene then fills.
TGame SettledGame(const TDice& dice, int rolls) {
  TGame game;
  NewGame(game, false);
  Scene(game).FDice = dice;
  Scene(game).FRollsTaken = rolls;
  EvaluateHints(game);
  return game;
}

TEST(GameHints, OnlyOpenCategoriesThatWouldScoreAreHinted) {
  TGame game;
  NewGame(game, false);
  // Has to be written before EvaluateHints, which works from the sheet as it stands at that call.
  Scene(game).FScores[0][catFives] = 15;  // taken: no hint however the dice fall
  Scene(game).FDice = {5, 5, 5, 2, 2};
  EvaluateHints(game);
  // Two 2s make 4. Three of a kind and chance both add up all the dice, 5+5+5+2+2 = 19.
  EXPECT_EQ(game.Hints()[catTwos], 4);
  EXPECT_EQ(game.Hints()[catFives], kEmpty);
  EXPECT_EQ(game.Hints()[catOnes], kEmpty) << "nothing to score is no hint, not a 0";
  EXPECT_EQ(game.Hints()[catThreeOfKind], 19);
  EXPECT_EQ(game.Hints()[catFullHouse], 25);
  EXPECT_EQ(game.Hints()[catSmallStraight], kEmpty);
  EXPECT_EQ(game.Hints()[catChance], 19);
}

TEST(GameHints, AFiveOfAKindIsNeverHinted) {
  // The cell is open and the dice would fit it, yet only the other categories get hints: five 4s
  // give 20 in catFours.
  const TGame game = SettledGame({4, 4, 4, 4, 4}, 1);
  EXPECT_EQ(game.Hints()[catQuintaro], kEmpty);
  EXPECT_EQ(game.Hints()[catFours], 20);
}

TEST(GameQuintaro, EntersItselfUnlessScratchedAndGrowsByAHundred) {
  struct Case {
    int entry;  // what the category holds before the roll
    bool entersItself;
    int value;
  };
  // 0 is a scratch and not the same as kEmpty. An open cell gets 50, a filled one gains 100 (50 to
  // 150, 150 to 250), and a scratched one takes nothing.
  for (const Case& c : {Case{kEmpty, true, 50}, Case{50, true, 150}, Case{150, true, 250}, Case{0, false, 0}}) {
    SCOPED_TRACE(c.entry);
    TGame game = SettledGame({6, 6, 6, 6, 6}, 2);
    Scene(game).FScores[0][catQuintaro] = c.entry;
    EXPECT_EQ(QuintaroEntersItself(game), c.entersItself);
    // The value is asked for only where an entry follows; the 0 in the scratched case is never
    // compared.
    if (c.entersItself) {
      EXPECT_EQ(QuintaroEntry(game), c.value);
    }
  }
  TGame ordinary = SettledGame({6, 6, 6, 6, 5}, 2);
  EXPECT_FALSE(QuintaroEntersItself(ordinary));
}

TEST(GameChoice, ACategoryCanBeScoredOnlyWhenOpenAfterARollAtRest) {
  const TGame settled = SettledGame({1, 2, 3, 4, 6}, 1);
  EXPECT_TRUE(CanScore(settled, catChance));
  EXPECT_FALSE(CanScore(settled, kCategoryCount)) << "past the table";

  // Each copy breaks one condition of the settled game that passed above, so a failure points at
  // that condition.
  TGame unrolled = settled;
  Scene(unrolled).FRollsTaken = 0;
  TGame rolling = settled;
  Scene(rolling).FRolling = true;
  TGame over = settled;
  Scene(over).FGameOver = true;
  TGame taken = settled;
  Scene(taken).FScores[0][catChance] = 0;
  for (const TGame* game : {&unrolled, &rolling, &over, &taken}) EXPECT_FALSE(CanScore(*game, catChance));

  TGame second = settled;
  NewGame(second, true);
  // Set after NewGame, since CanScore refuses a turn without a roll.
  Scene(second).FRollsTaken = 1;
  Scene(second).FCurrentPlayer = 1;
  Scene(second).FScores[0][catChance] = 12;  // player 1's entry leaves player 2's open
  EXPECT_TRUE(CanScore(second, catChance));
}

TEST(GameChoice, AnEntryGoesToThePlayerWhoseTurnItIs) {
  TGame game;
  NewGame(game, true);
  // No roll is set up before these entries: EnterScore writes into the current player's column,
  // and asking about rolls is left to CanScore.
  EnterScore(game, catChance, 21);
  ASSERT_TRUE(SwitchPlayer(game));
  EnterScore(game, catChance, 0);
  EnterScore(game, catOnes, 3);
  EXPECT_EQ(Column(game, 0)[catChance], 21);
  EXPECT_EQ(Column(game, 0)[catOnes], kEmpty);
  EXPECT_EQ(Column(game, 1)[catChance], 0) << "a scratch is an entry";
  EXPECT_EQ(Column(game, 1)[catOnes], 3);
  ASSERT_TRUE(SwitchPlayer(game));
  // Without a roll both cells would be refused, and the refusal of catChance would prove nothing
  // about player 1's entry.
  Scene(game).FRollsTaken = 1;
  EXPECT_FALSE(CanScore(game, catChance)) << "player 1 has entered it";
  EXPECT_TRUE(CanScore(game, catOnes)) << "only player 2 has";
}

using Q = TQuestion;

// A click on a cell: the questions, in order, the sound before them and the value after.
struct ChoiceCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  TDice dice;
  int rolls;
  std::uint8_t category;
  bool selectSound;
  // Compared as a whole, so a missing, extra or swapped question fails the case.
  std::vector<TQuestion> questions;
  int value;
};

class ChoiceTable : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoiceTable, AsksWhatTheCellNeedsInOrder) {
  const ChoiceCase& c = GetParam();
  const TGame game = SettledGame(c.dice, c.rolls);
  const TCategoryChoice choice = ChooseCategory(game, c.category);
  ASSERT_TRUE(choice.Allowed);
  EXPECT_EQ(choice.SelectSound, c.selectSound);
  EXPECT_EQ(choice.Questions, c.questions);
  EXPECT_EQ(choice.Value, c.value);
}

// The dice 3, 3, 3, 1, 2 give 9 in catThrees but their full sum, 12, in catThreeOfKind. A question
// does not by itself silence the select sound: lastRollNothing has both, while quintaroLast asks
// the same question without it.
INSTANTIATE_TEST_SUITE_P(
    Cells, ChoiceTable,
    ::testing::Values(
        // Ordinary categories: rolls left ask first; nothing to score asks for the 0.
        ChoiceCase{"lastRollScoring", {3, 3, 3, 1, 2}, 3, catThrees, true, {}, 9},
        ChoiceCase{"lastRollNothing", {3, 3, 3, 1, 2}, 3, catSixes, true, {Q::EnterZero}, 0},
        ChoiceCase{"earlyScoring", {3, 3, 3, 1, 2}, 1, catThreeOfKind, false, {Q::EarlyFinish}, 12},
        ChoiceCase{"earlyNothing", {3, 3, 3, 1, 2}, 2, catFourOfKind, false, {Q::EarlyFinish, Q::EnterZero}, 0},
        ChoiceCase{"chanceEarly", {6, 5, 4, 4, 1}, 1, catChance, false, {Q::EarlyFinish}, 20},
        // Full house and straights are worth the same after any roll.
        ChoiceCase{"fullHouseEarly", {2, 2, 5, 5, 5}, 1, catFullHouse, true, {}, 25},
        ChoiceCase{"smallStraightNothingEarly", {2, 2, 5, 5, 5}, 1, catSmallStraight, false, {Q::EnterZero}, 0},
        ChoiceCase{"largeStraightLast", {2, 3, 4, 5, 6}, 3, catLargeStraight, true, {}, 40},
        // A click on the five-of-a-kind cell only ever scratches it.
        ChoiceCase{"quintaroEarly", {1, 2, 3, 4, 6}, 2, catQuintaro, false, {Q::EarlyFinish, Q::EnterZero}, 0},
        ChoiceCase{"quintaroLast", {1, 2, 3, 4, 6}, 3, catQuintaro, false, {Q::EnterZero}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameChoice, ACellThatCannotBeScoredAsksNothing) {
  TGame game = SettledGame({1, 1, 1, 1, 2}, 3);
  // Written after the hints, so the dice would still earn 4 here; the cell is refused only because
  // it is taken.
  Scene(game).FScores[0][catOnes] = 4;
  const TCategoryChoice choice = ChooseCategory(game, catOnes);
  EXPECT_FALSE(choice.Allowed);
  EXPECT_FALSE(choice.SelectSound);
  EXPECT_TRUE(choice.Questions.empty());
}

}  // namespace

namespace {

TEST(GameChoice, TheNextOpenCategoryGoesRoundTheSheetEitherWay) {
  TScoreColumn column;
  // A 0 fills a cell as much as any score does; only kEmpty counts as open.
  column.fill(0);
  EXPECT_EQ(NextOpenCategory(column, 0, 1), -1) << "nothing open";
  column[catTwos] = kEmpty;
  column[catChance] = kEmpty;
  EXPECT_EQ(NextOpenCategory(column, 0, 1), catTwos);
  EXPECT_EQ(NextOpenCategory(column, catTwos + 1, 1), catChance);
  // The start may lie one past the last category, as the cell after catChance does, and must wrap
  // instead of reading outside the column.
  EXPECT_EQ(NextOpenCategory(column, catChance + 1, 1), catTwos) << "past the end, round to the top";
  EXPECT_EQ(NextOpenCategory(column, catTwos - 1, -1), catChance) << "above the top, round to the end";
  EXPECT_EQ(NextOpenCategory(column, catTwos, -1), catTwos) << "the cell it starts on counts";
}

}  // namespace

namespace {

TEST(GameChoice, EachPlayerKeepsACursorThatSkipsEnteredCellsAndStartsEachGameAtTheTop) {
  TGame game;
  NewGame(game, true);
  EXPECT_EQ(CategoryCursor(game), catOnes);
  // The step wraps past the taken-or-open check's first cell, catOnes, to the last one, which is
  // open in a new game.
  MoveCategoryCursor(game, -1);
  EXPECT_EQ(CategoryCursor(game), catChance) << "up from the top wraps to the end";
  EnterScore(game, catChance, 20);
  EXPECT_EQ(CategoryCursor(game), catOnes) << "an entered cell hands the cursor on";

  ASSERT_TRUE(SwitchPlayer(game));
  EXPECT_EQ(CategoryCursor(game), catOnes) << "the other player's own place";
  MoveCategoryCursor(game, 1);
  MoveCategoryCursor(game, 1);
  EXPECT_EQ(CategoryCursor(game), catThrees);
  ASSERT_TRUE(SwitchPlayer(game));
  EXPECT_EQ(CategoryCursor(game), catOnes);
  ASSERT_TRUE(SwitchPlayer(game));
  EXPECT_EQ(CategoryCursor(game), catThrees);

  NewGame(game, true);
  EXPECT_EQ(CategoryCursor(game), catOnes);
  // Both columns are filled, so the answer does not depend on whose turn it is.
  for (TScoreColumn& column : Scene(game).FScores) column.fill(0);
  EXPECT_EQ(CategoryCursor(game), -1) << "nothing open";
  // With nothing to land on, a move must still come to an end and leave the answer at -1.
  MoveCategoryCursor(game, 1);
  EXPECT_EQ(CategoryCursor(game), -1);
}

}  // namespace

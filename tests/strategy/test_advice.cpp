// The advisor's choices in positions worked out by hand, and positions
// written for the command line.
#include <gtest/gtest.h>

#include "rules/Categories.h"
#include "strategy/Advice.h"
#include "strategy/StateText.h"

using namespace strategy;

namespace {

// Twelve entries in, Chance the last one open: 173 on the sheet, bonus included.
TScoreColumn ChanceLeft() {
  return {3, 6, 9, 12, 15, 18, 20, 0, 25, 30, 0, 0, kEmpty};
}

class ChanceAlone : public ::testing::Test {
 protected:
  void SetUp() override { table_.Build(kAllUsed & ~(1u << catChance)); }

  TAdvice Ask(TDice dice, int rolls, std::array<bool, kDiceCount> held = {}) {
    TPosition position;
    position.column = ChanceLeft();
    position.turnsTaken = 12;
    position.dice = dice;
    position.held = held;
    position.rollsTaken = rolls;
    return Advise(table_, position);
  }

  TTable table_;
};

TEST_F(ChanceAlone, BeforeTheFirstRollTheAdviceIsToRollForSeventyThirdsMore) {
  const TAdvice advice = Ask({}, 0);
  EXPECT_EQ(advice.sheetTotal, 173);
  ASSERT_EQ(advice.choices.size(), 1u);
  EXPECT_EQ(advice.choices[0].kind, TChoiceKind::Roll);
  EXPECT_NEAR(advice.choices[0].total, 173 + 70.0 / 3, 1e-9);
}

// With two rolls to come a die is worth keeping from 5 (it beats 4.25), with
// one from 4 (it beats 3.5).
TEST_F(ChanceAlone, TheBestHoldsKeepWhatBeatsARollAndNamesTheCostOfTheHoldsSet) {
  const TAdvice first = Ask({1, 2, 6, 6, 5}, 1);
  ASSERT_EQ(first.choices[0].kind, TChoiceKind::Hold);
  EXPECT_EQ(first.choices[0].held, (std::array<bool, kDiceCount>{false, false, true, true, true}));
  EXPECT_NEAR(first.choices[0].total, 173 + 17 + 2 * 4.25, 1e-9);
  // Nothing held: five dice rolled twice more.
  ASSERT_TRUE(first.holdsValued);
  EXPECT_NEAR(first.holdsTotal, 173 + 5 * 4.25, 1e-9);
  // Every distinct hold but all five, and the entry now.
  EXPECT_EQ(first.choices.size(), 1u + 2 * 2 * 3 * 2 - 1);

  const TAdvice second = Ask({1, 2, 6, 4, 3}, 2, {false, false, true, false, false});
  EXPECT_EQ(second.choices[0].held, (std::array<bool, kDiceCount>{false, false, true, true, false}));
  EXPECT_NEAR(second.choices[0].total, 173 + 10 + 3 * 3.5, 1e-9);
  EXPECT_NEAR(second.holdsTotal, 173 + 6 + 4 * 3.5, 1e-9);

  const TAdvice last = Ask({1, 2, 6, 4, 3}, 3);
  ASSERT_EQ(last.choices.size(), 1u);
  EXPECT_EQ(last.choices[0].kind, TChoiceKind::Enter);
  EXPECT_EQ(last.choices[0].category, catChance);
  EXPECT_EQ(last.choices[0].points, 16);
  EXPECT_FALSE(last.holdsValued);
}

TEST_F(ChanceAlone, FiveHighDiceAfterTheFirstRollAreEnteredAtOnce) {
  const TAdvice advice = Ask({6, 6, 5, 6, 6}, 1);
  EXPECT_EQ(advice.choices[0].kind, TChoiceKind::Enter);
  EXPECT_NEAR(advice.choices[0].total, 173 + 29, 1e-9);
}

TEST(Advice, AFiveAlikeOnAnOpenCellLeavesNoChoice) {
  TTable table;
  table.Build(kAllUsed & ~(1u << catQuintaro));
  TPosition position;
  position.column = {3, 6, 9, 12, 15, 18, 20, 0, 25, 30, 0, kEmpty, 22};
  position.turnsTaken = 12;
  position.dice = {3, 3, 3, 3, 3};
  position.rollsTaken = 1;
  const TAdvice advice = Advise(table, position);
  ASSERT_EQ(advice.choices.size(), 1u);
  EXPECT_EQ(advice.choices[0].kind, TChoiceKind::EntersItself);
  EXPECT_EQ(advice.choices[0].points, 50);
  EXPECT_NEAR(advice.choices[0].total, 195 + 50, 1e-9);
}

TEST(StateText, APositionReadsWithItsTurnsFromTheSheet) {
  TPosition p;
  ASSERT_EQ(ParsePosition(GameRules(), "-,-,9,-,-,-,-,-,-,-,-,-,-/33561/--H--/1", p), "");
  EXPECT_EQ(p.column[catThrees], 9);
  EXPECT_EQ(p.column[catOnes], kEmpty);
  EXPECT_EQ(p.dice, (TDice{3, 3, 5, 6, 1}));
  EXPECT_EQ(p.held, (std::array<bool, kDiceCount>{false, false, true, false, false}));
  EXPECT_EQ(p.rollsTaken, 1);
  EXPECT_EQ(p.turnsTaken, 1);
  // Two further fives of a kind took two turns of their own.
  ASSERT_EQ(ParsePosition(GameRules(), "-,-,9,-,-,-,-,-,-,-,-,250,-/-/-----/0", p), "");
  EXPECT_EQ(p.turnsTaken, 4);
}

TEST(StateText, APositionNoGameReachesIsRefused) {
  const char* bad[] = {
      "-,-,9,-,-,-,-,-,-,-,-,-,-/33561/-----",          // three parts
      "-,-,9,-,-,-,-,-,-,-,-,-/33561/-----/1",          // twelve entries
      "-,-,x,-,-,-,-,-,-,-,-,-,-/33561/-----/1",        // not a number
      "-,-,10,-,-,-,-,-,-,-,-,-,-/33561/-----/1",       // no roll enters 10 in Threes
      "-,-,-,-,-,-,-,-,25,-,-,75,-/33561/-----/1",      // no game enters 75 there
      "-,-,-,-,-,-,-,-,-,-,-,-,-/3356/-----/1",         // four dice
      "-,-,-,-,-,-,-,-,-,-,-,-,-/33571/-----/1",        // a seven
      "-,-,-,-,-,-,-,-,-,-,-,-,-/-/-----/1",            // rolled, but no dice
      "-,-,-,-,-,-,-,-,-,-,-,-,-/33561/HHx--/1",        // a hold that is neither
      "-,-,-,-,-,-,-,-,-,-,-,-,-/33561/-----/4",        // a fourth roll
      "3,6,9,12,15,18,20,0,25,30,0,0,22/33561/-----/1", // the game is over
  };
  for (const char* text : bad) {
    TPosition p;
    EXPECT_NE(ParsePosition(GameRules(), text, p), "") << text;
  }
}

}  // namespace

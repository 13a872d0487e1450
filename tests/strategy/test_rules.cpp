// The rules as the solution reads them from the game's own functions.
#include <gtest/gtest.h>

#include "rules/Categories.h"
#include "strategy/Rules.h"

using namespace strategy;

namespace {

int RollIndex(TDice dice) { return RollOf(dice); }

TEST(RulesRead, FiveAlikeEntersItselfUnlessScratchedAndCountsAsAFullHouse) {
  const TRules& rules = GameRules();
  const int fives = RollIndex({4, 4, 4, 4, 4});
  const int four = RollIndex({4, 4, 4, 4, 2});
  EXPECT_TRUE(rules.entersItself[static_cast<int>(TQuintaroCell::Open)][fives]);
  EXPECT_TRUE(rules.entersItself[static_cast<int>(TQuintaroCell::Scored)][fives]);
  EXPECT_FALSE(rules.entersItself[static_cast<int>(TQuintaroCell::Scratched)][fives]);
  EXPECT_FALSE(rules.entersItself[static_cast<int>(TQuintaroCell::Open)][four]);
  EXPECT_EQ(rules.selfEntryGain[static_cast<int>(TQuintaroCell::Open)], 50);
  EXPECT_EQ(rules.selfEntryGain[static_cast<int>(TQuintaroCell::Scored)], 100);
  // A click on the cell only ever scratches it.
  EXPECT_EQ(rules.entry[catQuintaro][fives], 0);
  EXPECT_EQ(rules.entry[catFullHouse][fives], 25);
  EXPECT_EQ(rules.entry[catFourOfKind][four], 18);
  EXPECT_EQ(rules.entry[catFullHouse][four], 0);
}

TEST(RulesRead, TheBonusIsSettledFromSixtyThreeAndTheGameHasThirteenTurnsOfThreeRolls) {
  const TRules& rules = GameRules();
  EXPECT_EQ(rules.upperCap, 63);
  EXPECT_EQ(rules.Bonus(62), 0);
  EXPECT_EQ(rules.Bonus(63), 35);
  EXPECT_EQ(rules.Bonus(105), 35);
  EXPECT_EQ(rules.turns, 13);
  EXPECT_EQ(rules.rollsPerTurn, 3);
  EXPECT_EQ(rules.upperValues[catSixes], (std::vector<int>{0, 6, 12, 18, 24, 30}));
}

// Every rule read goes into the cache's key: a table made under other rules
// is never taken for this one.
TEST(RulesRead, TheKeyChangesWithEveryRule) {
  const TRules& rules = GameRules();
  const std::uint64_t key = RulesKey(rules);
  EXPECT_EQ(RulesKey(ReadRules()), key);
  const int fives = RollIndex({2, 2, 2, 2, 2});
  std::vector<TRules> changed(6, rules);
  changed[0].turns = 12;
  changed[1].entry[catChance][0] += 1;
  changed[2].entersItself[static_cast<int>(TQuintaroCell::Scratched)][fives] = true;
  changed[3].selfEntryGain[static_cast<int>(TQuintaroCell::Scored)] = 50;
  changed[4].bonusAt.back() = 40;
  changed[5].rollsPerTurn = 4;
  for (std::size_t i = 0; i < changed.size(); ++i) EXPECT_NE(RulesKey(changed[i]), key) << i;
}

}  // namespace

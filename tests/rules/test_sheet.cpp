/*
 * Checks the totals of one score column against hand-worked cases: both sums, the bonus, the grand
 * total and whether either half has an entry. Column builds each input from the few filled
 * categories, and a single parameterised test compares all six results.
 */
#include <gtest/gtest.h>

#include "rules/Sheet.h"

namespace {
TScoreColumn Column(std::initializer_list<std::pair<int, int>> entries) {
  TScoreColumn column;
  // Unlisted categories must hold kEmpty, not 0, because a 0 is an entry: scratchedOnes sums to 0
  // yet has hasUpper true.
  column.fill(kEmpty);
  for (auto [category, value] : entries) column[category] = value;
  return column;
}

struct TotalsCase {
  // Also becomes the test's name suffix, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  TScoreColumn column;
  int upper, bonus, lower, grand;
  bool hasUpper, hasLower;
};
void PrintTo(const TotalsCase& c, std::ostream* os) { *os << c.name; }

class SheetTotals : public ::testing::TestWithParam<TotalsCase> {};

TEST_P(SheetTotals, SumsBonusAndPresence) {
  const TotalsCase& c = GetParam();
  EXPECT_EQ(ColumnUpperSum(c.column), c.upper);
  EXPECT_EQ(ColumnUpperBonus(c.column), c.bonus);
  EXPECT_EQ(ColumnLowerSum(c.column), c.lower);
  EXPECT_EQ(ColumnGrandTotal(c.column), c.grand);
  EXPECT_EQ(ColumnHasUpperEntry(c.column), c.hasUpper);
  EXPECT_EQ(ColumnHasLowerEntry(c.column), c.hasLower);
}

// Categories 0 to 5 form the upper half. The bonus of 35 starts at exactly 63: 3+6+9+12+15+18
// earns it, for a total of 98, while one point less stays at 62.
INSTANTIATE_TEST_SUITE_P(
    Sheet, SheetTotals,
    ::testing::Values(TotalsCase{"fresh", Column({}), 0, 0, 0, 0, false, false},
                      TotalsCase{"bonus83", Column({{0, 3}, {1, 8}, {2, 12}, {3, 16}, {4, 20}, {5, 24}}), 83, 35, 0,
                                 118, true, false},
                      TotalsCase{"exactly63", Column({{0, 3}, {1, 6}, {2, 9}, {3, 12}, {4, 15}, {5, 18}}), 63, 35, 0,
                                 98, true, false},
                      TotalsCase{"just62", Column({{0, 2}, {1, 6}, {2, 9}, {3, 12}, {4, 15}, {5, 18}}), 62, 0, 0, 62,
                                 true, false},
                      TotalsCase{"scratchedOnes", Column({{0, 0}}), 0, 0, 0, 0, true, false},
                      TotalsCase{"lowerOnly", Column({{8, 25}, {11, 150}, {12, 0}}), 0, 0, 175, 175, false, true},
                      TotalsCase{"both", Column({{5, 18}, {6, 22}}), 18, 0, 22, 40, true, true}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace

/*
 * Checks the scoring rules two ways. A table pairs five dice with their worth in each category,
 * and one parameterised test feeds every row through ScoreDice, naming the dice and the category
 * when a value is off. Two plain tests then cover what the table cannot: category numbers past its
 * end, and FacesPresent, called directly on hand-made counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "rules/Categories.h"
#include "rules/Scoring.h"

namespace {
// One row per set of dice: the worth in each of the thirteen categories.
struct ScoringCase {
  TDice dice;
  // Indexed by category number, in the order of the heads above the table. The rows settle
  // overlaps: five ones still earn 25 under FH and 5 under both 3K and 4K, while 1 2 3 4 6 earns
  // 30 under SS and nothing under LS.
  std::array<int, kCategoryCount> expected;
};

std::string Describe(const TDice& d) {
  std::string s;
  for (int v : d) s += std::to_string(v) + " ";
  return s;
}

// GoogleTest finds this through the argument's namespace, so it has to stay beside ScoringCase;
// without it a failing row is printed as raw bytes.
void PrintTo(const ScoringCase& c, std::ostream* os) { *os << Describe(c.dice); }

class ScoreDiceTable : public ::testing::TestWithParam<ScoringCase> {};

TEST_P(ScoreDiceTable, EveryCategory) {
  const ScoringCase& c = GetParam();
  // EXPECT rather than ASSERT, so one wrong category does not hide the rest of the row.
  for (int cat = 0; cat < kCategoryCount; ++cat)
    EXPECT_EQ(ScoreDice(static_cast<std::uint8_t>(cat), c.dice), c.expected[cat])
        << "dice " << Describe(c.dice) << "category " << kCategoryLabels[cat];
}

//                       1s 2s 3s 4s 5s 6s 3K  4K  FH  SS  LS  Q   Ch
INSTANTIATE_TEST_SUITE_P(Scoring, ScoreDiceTable,
                         ::testing::Values(ScoringCase{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                                           ScoringCase{{1, 1, 1, 1, 1}, {5, 0, 0, 0, 0, 0, 5, 5, 25, 0, 0, 50, 5}},
                                           ScoringCase{{3, 3, 3, 2, 2}, {0, 4, 9, 0, 0, 0, 13, 0, 25, 0, 0, 0, 13}},
                                           ScoringCase{{4, 4, 4, 4, 2}, {0, 2, 0, 16, 0, 0, 18, 18, 0, 0, 0, 0, 18}},
                                           ScoringCase{{1, 1, 2, 2, 3}, {2, 4, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9}},
                                           ScoringCase{{2, 3, 4, 5, 6}, {0, 2, 3, 4, 5, 6, 0, 0, 0, 30, 40, 0, 20}},
                                           ScoringCase{{5, 1, 4, 3, 2}, {1, 2, 3, 4, 5, 0, 0, 0, 0, 30, 40, 0, 15}},
                                           ScoringCase{{1, 2, 3, 4, 6}, {1, 2, 3, 4, 0, 6, 0, 0, 0, 30, 0, 0, 16}},
                                           ScoringCase{{1, 2, 2, 3, 4}, {1, 4, 3, 4, 0, 0, 0, 0, 0, 30, 0, 0, 12}},
                                           ScoringCase{{6, 5, 3, 4, 6}, {0, 0, 3, 4, 5, 12, 0, 0, 0, 30, 0, 0, 24}},
                                           ScoringCase{{1, 2, 4, 5, 6}, {1, 2, 0, 4, 5, 6, 0, 0, 0, 0, 0, 0, 18}},
                                           ScoringCase{{6, 6, 6, 6, 6}, {0, 0, 0, 0, 0, 30, 30, 30, 25, 0, 0, 50, 30}},
                                           ScoringCase{{2, 2, 5, 2, 5}, {0, 6, 0, 0, 10, 0, 16, 0, 25, 0, 0, 0, 16}},
                                           // One die out of range spoils every category, Chance included.
                                           ScoringCase{{7, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                                           ScoringCase{{6, 6, 6, 6, -1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                                           ScoringCase{{3, 3, 0, 3, 3}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));

TEST(ScoreDice, CategoriesPastTheTableAreWorthNothing) {
  // Five sixes are worth 30 under Ch, so a zero here can only come from the category number.
  const TDice dice{6, 6, 6, 6, 6};
  for (int cat : {13, 14, 100, 255}) EXPECT_EQ(ScoreDice(static_cast<std::uint8_t>(cat), dice), 0) << cat;
}

TEST(FacesPresent, RangesOfFaces) {
  // Indexed by face value. With only 2, 3 and 4 present, the range 1 to 4 fails on its first face
  // and 2 to 5 on its last.
  TFaceCounts counts{};
  counts[2] = 1;
  counts[3] = 2;
  counts[4] = 1;
  EXPECT_TRUE(FacesPresent(counts, 2, 4));
  EXPECT_FALSE(FacesPresent(counts, 1, 4));
  EXPECT_FALSE(FacesPresent(counts, 2, 5));
  EXPECT_TRUE(FacesPresent(counts, 5, 4));  // an empty range is present
}
}  // namespace

// Games played through play/'s functions agree with the table's value.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "rules/Categories.h"
#include "strategy/Duel.h"
#include "strategy/Simulate.h"

using namespace strategy;

namespace {

// Three categories left with the bonus in reach (57 up top, Sixes open) and
// a scored five alike, so a further one may take a turn and leave a
// category empty.
constexpr TScoreColumn kEndgame = {3, 6, 12, 16, 20, kEmpty, 0, 0, kEmpty, 30, 40, 50, kEmpty};
constexpr int kTurnsTaken = 10;
constexpr int kGames = 3000;

class Endgame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    table_ = new TTable;
    unsigned used = 0;
    for (int c = 0; c < kCategoryCount; ++c)
      if (kEndgame[c] >= 0) used |= 1u << c;
    table_->Build(used);
    expected_ = ColumnGrandTotal(kEndgame) + table_->Value(StateOf(table_->Rules(), kEndgame, kTurnsTaken));
  }
  static void TearDownTestSuite() { delete table_; }

  static TSimulation Play(TStrength strength, std::uint32_t seed) {
    std::mt19937 dice(seed);
    return Simulate(*table_, strength, kGames, seed,
                    [&dice](int range) { return std::uniform_int_distribution<int>(0, range - 1)(dice); }, kEndgame,
                    kTurnsTaken);
  }
  static double Error(const TSimulation& s) { return s.sd / std::sqrt(s.games); }

  static TTable* table_;
  static double expected_;
};
TTable* Endgame::table_ = nullptr;
double Endgame::expected_ = 0;

TEST_F(Endgame, TheOptimalMeanAgreesWithTheValue) {
  const TSimulation optimal = Play(TStrength::Optimal, 1);
  ASSERT_EQ(optimal.totals.size(), static_cast<std::size_t>(kGames));
  // Well inside 99.9 % of such runs.
  EXPECT_NEAR(optimal.mean, expected_, 3.3 * Error(optimal)) << "value " << expected_;
  EXPECT_GT(optimal.sd, 0);
  // The same seed, the same games.
  EXPECT_EQ(Play(TStrength::Optimal, 1).totals, optimal.totals);
}

TEST_F(Endgame, TheWeakerStrengthsScoreLess) {
  for (TStrength strength : {TStrength::Good, TStrength::Casual}) {
    const TSimulation weaker = Play(strength, 2);
    EXPECT_LT(weaker.mean + 3.3 * Error(weaker), expected_) << StrengthName(strength) << " mean " << weaker.mean;
  }
}

TEST_F(Endgame, DuelsAddUpAndTheStrongerSideWinsMore) {
  std::mt19937 dice(7);
  const auto draw = [&dice](int range) { return std::uniform_int_distribution<int>(0, range - 1)(dice); };
  const TDuel duel = Duel(*table_, TStrength::Optimal, TStrength::Casual, kGames, 3, draw, kEndgame, kTurnsTaken);
  EXPECT_EQ(duel.a.wins + duel.b.wins + duel.ties, kGames);
  // In either seat, the optimal side scores what the table says it does
  // (on its last turn it plays to win instead, which costs a little).
  EXPECT_NEAR(duel.a.mean, expected_, 3.3 * duel.a.sd / std::sqrt(kGames));
  EXPECT_GT(duel.a.wins, duel.b.wins) << "ties " << duel.ties;
}

}  // namespace

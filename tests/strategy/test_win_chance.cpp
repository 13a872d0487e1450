// The last turn played to beat a known total, against a recursion written
// here over every hold and every way the other dice fall.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "rules/Categories.h"
#include "strategy/Strength.h"
#include "strategy/WinChance.h"

using namespace strategy;

namespace {

// Twelve cells filled, Chance open, and the five-of-a-kind cell scratched, so
// that the last turn is Chance alone: its points are the dice's sum.
constexpr TScoreColumn kChanceLeft = {0, 0, 0, 0, 0, 0, 20, 0, 25, 0, 0, 0, kEmpty};
constexpr int kBase = 45;
constexpr int kTurnsTaken = 12;

double Outcome(int total, int target) { return total > target ? 1.0 : total == target ? 0.5 : 0.0; }

// The chance of beating `target` with Chance alone, by brute force.
class ChanceAlone {
 public:
  explicit ChanceAlone(int target) : target_(target) { memo_.fill(-1); }

  double Start() {
    double sum = 0;
    ForEachFall(std::vector<int>{}, [&](const std::vector<int>& dice) { sum += After(dice, 1); });
    return sum / 7776.0;
  }

  // After roll `taken` showing `dice`: the best of entering now and of every hold.
  double After(std::vector<int> dice, int taken) {
    std::sort(dice.begin(), dice.end());
    int key = taken;
    for (int d : dice) key = key * 7 + d;
    double& seen = memo_[static_cast<std::size_t>(key)];
    if (seen >= 0) return seen;
    int points = 0;
    for (int d : dice) points += d;
    double best = Outcome(kBase + points, target_);
    if (taken < 3) {
      std::vector<std::vector<int>> tried;
      for (unsigned mask = 0; mask + 1 < 32; ++mask) {
        std::vector<int> held;
        for (int i = 0; i < 5; ++i)
          if (mask >> i & 1u) held.push_back(dice[static_cast<std::size_t>(i)]);
        // The dice are sorted: holds of the same faces come out alike.
        if (std::find(tried.begin(), tried.end(), held) != tried.end()) continue;
        tried.push_back(held);
        double sum = 0;
        int falls = 0;
        ForEachFall(held, [&](const std::vector<int>& next) {
          sum += After(next, taken + 1);
          ++falls;
        });
        best = std::max(best, sum / falls);
      }
    }
    return seen = best;
  }

 private:
  // Every way the dice not held can fall, each as likely as the others.
  template <class F>
  static void ForEachFall(const std::vector<int>& held, F&& f) {
    const int free = 5 - static_cast<int>(held.size());
    int ways = 1;
    for (int i = 0; i < free; ++i) ways *= 6;
    for (int w = 0; w < ways; ++w) {
      std::vector<int> dice = held;
      for (int i = 0, v = w; i < free; ++i, v /= 6) dice.push_back(v % 6 + 1);
      f(dice);
    }
  }

  int target_;
  std::array<double, 4 * 7 * 7 * 7 * 7 * 7 * 7> memo_{};
};

TPosition ChancePosition(const TDice& dice, int rollsTaken) {
  TPosition position;
  position.column = kChanceLeft;
  position.turnsTaken = kTurnsTaken;
  position.dice = dice;
  position.rollsTaken = rollsTaken;
  return position;
}

class LastTurn : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    table_ = new TTable;
    unsigned used = 0;
    for (int c = 0; c < kCategoryCount; ++c)
      if (kChanceLeft[c] >= 0) used |= 1u << c;
    table_->Build(used);
  }
  static void TearDownTestSuite() { delete table_; }
  static TTable* table_;
};
TTable* LastTurn::table_ = nullptr;

TEST_F(LastTurn, TheChanceOfBeatingATargetIsTheBruteForceOne) {
  // Targets from likely to hopeless; the certain and the tied-at-best below.
  for (int need : {22, 26, 29}) {
    SCOPED_TRACE(need);
    const int target = kBase + need;
    ChanceAlone brute(target);
    const TLastTurn turn(table_->Rules(), ChancePosition({}, 0), target);
    EXPECT_NEAR(turn.StartChance(), brute.Start(), 1e-9);
    // And after a roll, every choice the advice offers.
    const TDice dice{6, 5, 3, 2, 6};
    const TPosition position = ChancePosition(dice, 1);
    const TLastTurn after(table_->Rules(), position, target);
    const TChoice best = PlayToWin(table_->Rules(), position, target, Advise(*table_, position));
    EXPECT_NEAR(after.Chance(best), brute.After({6, 5, 3, 2, 6}, 1), 1e-9);
  }
  // By hand: five dice always beat 4; 30 is only tied, by five sixes, kept as
  // they come: each die shows a six within three rolls with 1 - (5/6)^3.
  EXPECT_NEAR(TLastTurn(table_->Rules(), ChancePosition({}, 0), kBase + 4).StartChance(), 1.0, 1e-12);
  const double six = 1 - 125.0 / 216;
  EXPECT_NEAR(TLastTurn(table_->Rules(), ChancePosition({}, 0), kBase + 30).StartChance(),
              0.5 * six * six * six * six * six, 1e-12);
}

TEST_F(LastTurn, ATargetJustAboveTheDiceTurnsAnEntryIntoARoll) {
  // 28 on the sheet now, and one roll left: for points, entering beats
  // rolling the 4 again (27.5 expected); to beat 29 only the roll has a
  // chance, a six to win and a five to tie.
  const TPosition position = ChancePosition({6, 6, 4, 6, 6}, 2);
  const TAdvice advice = Advise(*table_, position);
  ASSERT_EQ(advice.choices.front().kind, TChoiceKind::Enter);
  const int target = kBase + 29;
  const TChoice win = PlayToWin(table_->Rules(), position, target, advice);
  ASSERT_EQ(win.kind, TChoiceKind::Hold);
  EXPECT_EQ(win.held, (std::array<bool, kDiceCount>{true, true, false, true, true}));
  EXPECT_DOUBLE_EQ(TLastTurn(table_->Rules(), position, target).Chance(win), 1.0 / 6 + 0.5 / 6);

  // The optimal computer plays for the win when it knows the total to beat,
  // for points when it does not; the good one never looks at the total.
  TComputer optimal(*table_, TStrength::Optimal, 1);
  EXPECT_EQ(optimal.Choose(position, target).kind, TChoiceKind::Hold);
  EXPECT_EQ(optimal.Choose(position).kind, TChoiceKind::Enter);
  // Beating 28 already tied: the sure tie (one half) beats the roll's 5/12.
  EXPECT_EQ(optimal.Choose(position, kBase + 28).kind, TChoiceKind::Enter);
  // A target out of reach leaves the points' choice.
  EXPECT_EQ(optimal.Choose(position, kBase + 40).kind, TChoiceKind::Enter);
}

TEST_F(LastTurn, OnlyTheLastTurnIsPlayedForTheTarget) {
  TPosition earlier = ChancePosition({6, 6, 4, 6, 6}, 2);
  earlier.column[catChance] = kEmpty;
  earlier.column[catOnes] = kEmpty;
  earlier.turnsTaken = kTurnsTaken - 1;
  EXPECT_FALSE(OnLastTurn(table_->Rules(), earlier));
  EXPECT_THROW(TLastTurn(table_->Rules(), earlier, 100), std::invalid_argument);
  EXPECT_TRUE(OnLastTurn(table_->Rules(), ChancePosition({}, 0)));
}

}  // namespace

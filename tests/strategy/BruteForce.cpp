/*
 * Computes the expected points still to come in a small dice game under best play, by going
 * through the choices and the falls of the dice. Value averages a turn's first roll over Outcomes,
 * and TTurn::AfterRoll takes the best of entering a category or rerolling some dice. Entering adds
 * the points to the Value of the game that remains, so the two recurse until no turn or open
 * category is left. Finished games are remembered across calls, positions within a turn only for
 * that turn.
 */
#include "BruteForce.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace brute {

namespace {

constexpr int kQuintaro = 11;

bool FiveAlike(const int* d) { return std::all_of(d, d + 5, [d](int x) { return x == d[0]; }); }

// By hand: GCC 12 sees std::sort's unrolled threshold run past five elements.
void SortDice(int* d, int n) {
  for (int i = 1; i < n; ++i)
    for (int j = i; j > 0 && d[j - 1] > d[j]; --j) std::swap(d[j - 1], d[j]);
}

// Dice in any order share one code below 7^5 = 16807, since faces are 1 to 6: 3,1,1,1,1 sorts to
// 1,1,1,1,3 and gives 2803. The array is a copy, so the caller's order stays.
int Code(std::array<int, 5> d) {
  SortDice(d.data(), 5);
  int code = 0;
  for (int x : d) code = code * 7 + x;
  return code;
}

// The ways `free` rerolled dice can fall, alike ways together with their chance.
struct TOutcome {
  std::array<int, 5> dice;
  double chance;
};
const std::array<std::vector<TOutcome>, 6>& Outcomes() {
  static const std::array<std::vector<TOutcome>, 6> outcomes = [] {
    std::array<std::vector<TOutcome>, 6> all;
    for (int free = 0; free <= 5; ++free) {
      std::map<int, TOutcome> byCode;
      int ways = 1;
      for (int i = 0; i < free; ++i) ways *= 6;
      for (int o = 0; o < ways; ++o) {
        std::array<int, 5> d{};
        // The base-6 digits of o are the faces: with two dice, o = 8 gives 3,2 and o = 13 gives
        // 2,3. Both sort to 2,3, whose chance becomes 2/36.
        for (int i = 0, x = o; i < free; ++i, x /= 6) d[i] = x % 6 + 1;
        SortDice(d.data(), free);
        int code = 0;
        for (int i = 0; i < free; ++i) code = code * 7 + d[i];
        auto [at, fresh] = byCode.try_emplace(code, TOutcome{d, 0.0});
        at->second.chance += 1.0 / ways;
      }
      for (const auto& [code, outcome] : byCode) all[free].push_back(outcome);
    }
    return all;
  }();
  return outcomes;
}

using TKey = std::tuple<std::vector<int>, int, int, int>;
std::map<TKey, double>& Memo() {
  static std::map<TKey, double> memo;
  return memo;
}

struct TTurn {
  const TSmallGame& game;
  // Indexed by rolls * 16807 + Code, with rolls from 1 to 3; NAN marks a position not yet worked
  // out.
  std::vector<double> memo;  // by rolls taken and sorted dice

  explicit TTurn(const TSmallGame& g) : game(g), memo(4 * 16807, NAN) {}

  double Enter(int category, const int* dice) const {
    TSmallGame next = game;
    // The category must still be open, as erasing end() is undefined.
    next.open.erase(std::find(next.open.begin(), next.open.end(), category));
    --next.turnsLeft;
    const int points = Points(category, dice);
    int gained = points;
    if (category < 6) {
      next.upper = game.upper + points;
      // The bonus is paid once, on crossing 63: from 50, three sixes make 68 and gain 18 + 35 =
      // 53.
      if (game.upper < 63 && next.upper >= 63) gained += 35;
    }
    if (category == kQuintaro) next.cell = Scratched;
    return gained + Value(next);
  }

  double AfterRoll(std::array<int, 5> dice, int rolls) {
    double& known = memo[rolls * 16807 + Code(dice)];
    if (!std::isnan(known)) return known;
    double best = -1;
    if (FiveAlike(dice.data()) && game.cell != Scratched) {
      // It enters itself and ends the turn, whatever rolls are left.
      TSmallGame next = game;
      --next.turnsLeft;
      if (game.cell == Open) {
        next.open.erase(std::find(next.open.begin(), next.open.end(), kQuintaro));
        next.cell = Scored;
        best = 50 + Value(next);
      } else {
        // No category is closed here, only a turn is used up, which is why Value's key needs
        // turnsLeft beside the open list.
        best = 100 + Value(next);
      }
      return known = best;
    }
    for (int c : game.open) best = std::max(best, Enter(c, dice.data()));
    if (rolls < 3) {
      std::vector<int> tried;
      // Mask 31 would keep all five dice, which is no better than entering them now.
      for (int mask = 0; mask < 31; ++mask) {
        std::array<int, 5> kept{};
        int n = 0;
        for (int i = 0; i < 5; ++i)
          if (mask >> i & 1) kept[n++] = dice[i];
        SortDice(kept.data(), n);
        // Starting from n keeps selections of different sizes apart. With 2,2,3,4,5, keeping
        // either 2 gives 1 * 7 + 2 = 9, so the second is skipped.
        int keptCode = n;
        for (int i = 0; i < n; ++i) keptCode = keptCode * 7 + kept[i];
        if (std::find(tried.begin(), tried.end(), keptCode) != tried.end()) continue;
        tried.push_back(keptCode);
        double sum = 0;
        for (const TOutcome& outcome : Outcomes()[5 - n]) {
          std::array<int, 5> next = kept;
          for (int i = n; i < 5; ++i) next[i] = outcome.dice[i - n];
          sum += outcome.chance * AfterRoll(next, rolls + 1);
        }
        best = std::max(best, sum);
      }
    }
    return known = best;
  }
};

}  // namespace

int Points(int category, const int* dice) {
  int count[7] = {};
  int sum = 0;
  for (int i = 0; i < 5; ++i) ++count[dice[i]], sum += dice[i];
  const int most = *std::max_element(count + 1, count + 7);
  const bool pair = std::count(count + 1, count + 7, 2) > 0;
  const bool triple = std::count(count + 1, count + 7, 3) > 0;
  auto run = [&count](int from, int to) {
    for (int f = from; f <= to; ++f)
      if (!count[f]) return false;
    return true;
  };
  switch (category) {
    case 6: return most >= 3 ? sum : 0;
    case 7: return most >= 4 ? sum : 0;
    // Five alike has neither an exact pair nor an exact triple, so it is let in separately.
    case 8: return (pair && triple) || most == 5 ? 25 : 0;
    case 9: return run(1, 4) || run(2, 5) || run(3, 6) ? 30 : 0;
    case 10: return run(1, 5) || run(2, 6) ? 40 : 0;
    case 11: return 0;
    case 12: return sum;
    default: return (category + 1) * count[category + 1];
  }
}

double Value(const TSmallGame& game) {
  if (game.turnsLeft == 0 || game.open.empty()) return 0;
  const bool upperOpen = std::any_of(game.open.begin(), game.open.end(), [](int c) { return c < 6; });
  // The sum matters only while the bonus is still to be decided.
  const int upper = upperOpen ? std::min(game.upper, 63) : -1;
  const TKey key{game.open, upper, game.cell, game.turnsLeft};
  if (auto at = Memo().find(key); at != Memo().end()) return at->second;

  // A fresh turn for each game, because its memo holds values that depend on that game's open
  // categories and upper sum.
  TTurn turn(game);
  double sum = 0;
  for (const TOutcome& outcome : Outcomes()[5]) sum += outcome.chance * turn.AfterRoll(outcome.dice, 1);
  return Memo()[key] = sum;
}

}  // namespace brute

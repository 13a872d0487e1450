#include "strategy/Strength.h"

#include "strategy/WinChance.h"

namespace strategy {

namespace {
// How far a good player's judgement of a choice's worth strays, in points:
// more than a point or two, and among the many holds of nearly equal worth
// the worst misjudged would win too often for a good player.
constexpr double kGoodMisjudgement = 1.0;

struct TNamed {
  TStrength strength;
  std::string_view name;
};
constexpr TNamed kNames[] = {{TStrength::Optimal, "optimal"}, {TStrength::Good, "good"}, {TStrength::Casual, "casual"}};

}  // namespace

std::string_view StrengthName(TStrength strength) {
  for (const TNamed& n : kNames)
    if (n.strength == strength) return n.name;
  return {};
}

std::optional<TStrength> StrengthNamed(std::string_view name) {
  for (const TNamed& n : kNames)
    if (n.name == name) return n.strength;
  return std::nullopt;
}

TComputer::TComputer(const TTable& table, TStrength strength, std::uint32_t seed)
    : strength_(strength), rules_(table.Rules()), advisor_(table), turnOnly_(table, true), random_(seed) {}

TChoice TComputer::Choose(const TPosition& position, std::optional<int> beat) {
  const TAdvice advice = advisor_.Advise(position);
  if (advice.choices.size() == 1) return advice.choices.front();
  if (strength_ == TStrength::Optimal) {
    if (beat && OnLastTurn(rules_, position)) return PlayToWin(rules_, position, *beat, advice);
    return advice.choices.front();
  }
  if (strength_ == TStrength::Good) {
    std::normal_distribution<double> misjudge(0.0, kGoodMisjudgement);
    const TChoice* best = nullptr;
    double bestSeen = 0;
    for (const TChoice& choice : advice.choices) {
      const double seen = choice.total + misjudge(random_);
      if (!best || seen > bestSeen) best = &choice, bestSeen = seen;
    }
    return *best;
  }
  // The casual player: the turn's points first; among equal points, the
  // choice that serves the rest of the sheet best.
  const TAdvice points = turnOnly_.Advise(position);
  auto turnPoints = [&points](const TChoice& choice) {
    for (const TChoice& seen : points.choices)
      if (seen.kind == choice.kind && seen.category == choice.category && seen.held == choice.held) return seen.total;
    return 0.0;
  };
  const TChoice* best = nullptr;
  double bestPoints = 0;
  for (const TChoice& choice : advice.choices) {
    const double p = turnPoints(choice);
    // The advice comes best first, so the first of equal points serves the sheet best.
    if (!best || p > bestPoints) best = &choice, bestPoints = p;
  }
  return *best;
}

}  // namespace strategy

/*
 * Plays a last turn for the chance of ending above a known total instead of for points. TLastTurn
 * scores every possible final total as 1, 0.5 or 0 and passes those through the same RollsBack()
 * that values points, since a chance is just the mean of such scores. PlayToWin() then compares
 * the advised choices by that chance.
 */
#include "strategy/WinChance.h"

#include <algorithm>
#include <stdexcept>

namespace strategy {

namespace {

// Chances computed along different paths may differ in the last bits.
constexpr double kSameChance = 1e-12;

}  // namespace

bool OnLastTurn(const TRules& rules, const TPosition& position) {
  return StateOf(rules, position.column, position.turnsTaken).turnsLeft == 1;
}

TLastTurn::TLastTurn(const TRules& rules, const TPosition& position, int target)
    : rules_(rules), position_(position), target_(target) {
  if (!OnLastTurn(rules, position)) throw std::invalid_argument("not the player's last turn");
  state_ = StateOf(rules, position.column, position.turnsTaken);
  base_ = ColumnGrandTotal(position.column);
  // Once the dice are spent, the best entry for each roll decides.
  for (int r = 0; r < kRolls; ++r) {
    double best = 0;
    for (int c = 0; c < kCategoryCount; ++c) {
      if (state_.used >> c & 1u) continue;
      best = std::max(best, Outcome(base_ + EntryPoints(rules, c, rules.entry[c][r], state_.upper)));
    }
    last_[static_cast<std::size_t>(r)] = best;
  }
  const std::array<bool, kRolls>* self = nullptr;
  double selfChance = 0;
  if (state_.cell != TQuintaroCell::Scratched) {
    const int cell = static_cast<int>(state_.cell);
    self = &rules.entersItself[cell];
    selfChance = Outcome(base_ + rules.selfEntryGain[cell]);
  }
  after_.assign(rules.rollsPerTurn, {});
  keeps_.assign(rules.rollsPerTurn - 1, {});
  start_ = RollsBack(rules, last_.data(), self, selfChance, &after_, &keeps_);
}

// With a base of 180 and a target of 200, an entry gaining 21 gives 1, one gaining 20 gives 0.5,
// and one gaining 19 gives 0.
double TLastTurn::Outcome(int total) const {
  if (total > target_) return 1.0;
  return total == target_ ? 0.5 : 0.0;
}

double TLastTurn::Chance(const TChoice& choice) const {
  switch (choice.kind) {
    case TChoiceKind::Roll: return start_;
    case TChoiceKind::EntersItself: return Outcome(base_ + choice.points);
    case TChoiceKind::Enter:
      return Outcome(base_ + EntryPoints(rules_, choice.category, rules_.entry[choice.category][RollOf(position_.dice)],
                                         state_.upper));
    case TChoiceKind::Hold: break;
  }
  // Keeps are stored by the roll they follow, so after roll 1 the chance is in keeps_[0]. Before
  // the first roll and after the last there is no such keep, hence the check.
  const int taken = position_.rollsTaken;
  if (taken < 1 || taken >= rules_.rollsPerTurn) throw std::invalid_argument("no roll left to hold for");
  return keeps_[static_cast<std::size_t>(taken - 1)][static_cast<std::size_t>(KeepOfHolds(position_.dice, choice.held))];
}

TChoice PlayToWin(const TRules& rules, const TPosition& position, int target, const TAdvice& advice) {
  if (advice.choices.empty()) throw std::invalid_argument("no choice to make");
  const TLastTurn turn(rules, position, target);
  const TChoice* best = &advice.choices.front();
  double bestChance = turn.Chance(*best);
  for (const TChoice& choice : advice.choices) {
    const double chance = turn.Chance(choice);
    // The margin keeps rounding noise from displacing an earlier choice: a chance of 0.5 followed
    // by one larger by 1e-15 leaves the first in place, and with it the advice's order.
    if (chance > bestChance + kSameChance) best = &choice, bestChance = chance;
  }
  return *best;
}

}  // namespace strategy

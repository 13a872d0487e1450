/*
 * Gives every state between turns a place in one flat table. The constructor first groups upper
 * sums into classes, then hands out a block of slots for each class, set of lower categories and
 * cell state. Find goes the other way, from a state through its class and block to a slot. Both
 * must agree on the packing and on Slots, or values would land in the wrong place.
 */
#include "strategy/States.h"

#include <bit>
#include <set>

namespace strategy {

namespace {
// One bit per lower category except the five-of-a-kind one, whose state is kept apart.
constexpr int kLowerPacked = 1 << (kCategoryCount - kUpperCount - 1);

int CellSlot(TQuintaroCell cell) { return static_cast<int>(cell); }
}  // namespace

int OpenCount(unsigned used) { return kCategoryCount - std::popcount(used & kAllUsed); }

// Categories after the five-of-a-kind one move down a bit, so the packed numbers have no gaps.
unsigned TStateIndex::PackLower(unsigned used) {
  unsigned packed = 0, bit = 0;
  for (int c = kUpperCount; c < kCategoryCount; ++c) {
    if (c == catQuintaro) continue;
    if (used >> c & 1u) packed |= 1u << bit;
    ++bit;
  }
  return packed;
}

unsigned TStateIndex::UnpackLower(unsigned packed) {
  unsigned used = 0, bit = 0;
  for (int c = kUpperCount; c < kCategoryCount; ++c) {
    if (c == catQuintaro) continue;
    if (packed >> bit & 1u) used |= 1u << c;
    ++bit;
  }
  return used;
}

// Only a reference to `rules` is kept, so they must outlive the index.
TStateIndex::TStateIndex(const TRules& rules) : rules_(rules) {
  const int sums = rules.upperCap + 1;
  classOf_.assign((kUpperMask + 1) * sums, -1);
  for (unsigned usedUpper = 0; usedUpper <= kUpperMask; ++usedUpper) {
    // The capped sums these used categories can add up to; others keep class -1.
    std::set<int> reach{0};
    for (int c = 0; c < kUpperCount; ++c) {
      if (!(usedUpper >> c & 1u)) continue;
      std::set<int> next;
      for (int s : reach)
        for (int v : rules.upperValues[c]) next.insert(std::min(s + v, rules.upperCap));
      reach.swap(next);
    }
    const int room = rules.UpperRoom(usedUpper);
    int settled = -1;
    for (int s : reach) {
      bool fixed = true;
      // A sum is settled when nothing still to come changes its bonus. If the bonus changed only
      // at 63 and 20 points were left, 42 would be settled and 43 not.
      for (int x = 0; x <= room && fixed; ++x) fixed = rules.Bonus(s + x) == rules.Bonus(s);
      int& slot = classOf_[usedUpper * sums + s];
      if (!fixed) {
        slot = static_cast<int>(classes_.size());
        classes_.push_back({usedUpper, s});
      } else {
        // All settled sums share one class, bonus earned or out of reach alike, because neither
        // can gain more from it. The lowest one stands for them.
        if (settled < 0) {
          settled = static_cast<int>(classes_.size());
          classes_.push_back({usedUpper, s});
        }
        slot = settled;
      }
    }
  }

  base_.assign(classes_.size() * kLowerPacked * kQuintaroCells, -1);
  for (std::size_t k = 0; k < classes_.size(); ++k)
    for (unsigned lower = 0; lower < kLowerPacked; ++lower)
      for (int cell = 0; cell < kQuintaroCells; ++cell) {
        const int n = Slots(static_cast<int>(k), lower, static_cast<TQuintaroCell>(cell));
        // Without an open category there is nothing left to play, so the block keeps base -1.
        if (n == 0) continue;
        base_[(k * kLowerPacked + lower) * kQuintaroCells + cell] = static_cast<std::int64_t>(size_);
        size_ += static_cast<std::size_t>(n);
      }
}

int TStateIndex::ClassOf(unsigned usedUpper, int sum) const {
  if (sum < 0) return -1;
  return classOf_[usedUpper * (rules_.upperCap + 1) + std::min(sum, rules_.upperCap)];
}

// A scored cell needs a slot for each number of turns left, from 1 to the open categories;
// otherwise the open categories fix that number.
int TStateIndex::Slots(int upperClass, unsigned lower, TQuintaroCell cell) const {
  unsigned used = classes_[upperClass].used | UnpackLower(lower);
  if (cell != TQuintaroCell::Open) used |= 1u << catQuintaro;
  const int open = OpenCount(used);
  // Only a scored cell lets turns go by without filling a category.
  return cell == TQuintaroCell::Scored ? open : (open > 0 ? 1 : 0);
}

std::int64_t TStateIndex::Base(int upperClass, unsigned lower, TQuintaroCell cell) const {
  return base_[(static_cast<std::size_t>(upperClass) * kLowerPacked + lower) * kQuintaroCells + CellSlot(cell)];
}

std::int64_t TStateIndex::Find(const TSheetState& state) const {
  const bool quintaroUsed = state.used >> catQuintaro & 1u;
  // The used bit and the cell state tell the same thing twice, and a state where they differ is
  // refused.
  if (quintaroUsed != (state.cell != TQuintaroCell::Open)) return -1;
  const int open = OpenCount(state.used);
  if (state.turnsLeft <= 0 || open == 0 || state.turnsLeft > open) return -1;
  // Without a scored cell every turn fills one category, so turns left and open categories must
  // match.
  if (state.cell != TQuintaroCell::Scored && state.turnsLeft != open) return -1;
  const int k = ClassOf(state.used & kUpperMask, state.upper);
  if (k < 0) return -1;
  const std::int64_t base = Base(k, PackLower(state.used), state.cell);
  if (base < 0) return -1;
  // With a scored cell, base 100 and 3 turns left give slot 102.
  return base + (state.cell == TQuintaroCell::Scored ? state.turnsLeft - 1 : 0);
}

}  // namespace strategy

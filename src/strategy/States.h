#pragma once
// The states between turns that the solution tells apart, and their places
// in its table. Two sheets that leave the rest of the game the same are one
// state: the points already on the sheet never change what is best, and an
// upper sum whose bonus is settled either way is one sum.
#include <cstdint>
#include <vector>

#include "strategy/Rules.h"

namespace strategy {

struct TSheetState {
  unsigned used = 0;  // bit c: category c holds an entry
  int upper = 0;      // the upper section's sum
  TQuintaroCell cell = TQuintaroCell::Open;
  int turnsLeft = 0;  // a turn spent on a further five of a kind fills no category
};

int OpenCount(unsigned used);
constexpr unsigned kUpperMask = (1u << kUpperCount) - 1;
constexpr unsigned kAllUsed = (1u << kCategoryCount) - 1;

class TStateIndex {
 public:
  explicit TStateIndex(const TRules& rules);

  // Where the state's value lives; -1 once the game is over (nothing more
  // to gain) and for states no game reaches.
  std::int64_t Find(const TSheetState& state) const;
  std::size_t Size() const { return size_; }

  // Every upper class: the used upper categories and a sum standing for all
  // sums of the class.
  struct TUpperClass {
    unsigned used;
    int sum;
  };
  const std::vector<TUpperClass>& UpperClasses() const { return classes_; }
  // The state at a slot of a class's block, for walking the whole table.
  // Returns the number of slots (turns left 1..n) that the block holds.
  int Slots(int upperClass, unsigned lower, TQuintaroCell cell) const;
  std::int64_t Base(int upperClass, unsigned lower, TQuintaroCell cell) const;

  // The bits of the lower categories other than the five-of-a-kind cell, packed.
  static unsigned PackLower(unsigned used);
  static unsigned UnpackLower(unsigned packed);

 private:
  int ClassOf(unsigned usedUpper, int sum) const;

  const TRules& rules_;
  std::vector<TUpperClass> classes_;
  std::vector<int> classOf_;  // [usedUpper][capped sum]
  std::vector<std::int64_t> base_;
  std::size_t size_ = 0;
};

}  // namespace strategy

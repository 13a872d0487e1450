#pragma once
// One turn solved exactly: given what every state after the turn is worth,
// the best entry for each roll, the best keep after each roll but the last,
// and what the turn's start is worth. Values here are the points still to
// come, the turn's own included.
#include <array>
#include <functional>
#include <vector>

#include "strategy/States.h"

namespace strategy {

// What a state after this turn is worth from there to the end.
using TValueOf = std::function<double(const TSheetState&)>;

struct TTurnValues {
  // The best entry's worth for each roll (entries from the roll plus what follows).
  std::array<double, kRolls> scoreNow{};
  // After roll j (index j - 1): what each roll is worth played best from there.
  std::vector<std::array<double, kRolls>> afterRoll;
  // Before roll j + 1 (index j - 1, j >= 1): what each keep is worth.
  std::vector<std::array<double, kKeeps>> keep;
  double value = 0;  // before the turn's first roll
};

// One entry the player could make, and what it leaves.
struct TEntryChoice {
  int category = 0;
  int points = 0;    // what the sheet's total gains now
  double worth = 0;  // those points and what follows
};

class TTurn {
 public:
  TTurn(const TRules& rules, const TStateIndex& index);

  // Solves the turn from `state`; `next` must know every state one turn on.
  void Solve(const TSheetState& state, const TValueOf& next, TTurnValues& out);
  // The same, for the table's build: only the value, with no allocation.
  double Value(const TSheetState& state, const double* values);

  // Each open category's entry for a roll, after Solve(): best first.
  std::vector<TEntryChoice> Entries(int roll) const;
  // Whether the roll enters itself, and what that is worth.
  bool EntersItself(int roll) const;
  double SelfEntryWorth() const { return selfWorth_; }

 private:
  void Prepare(const TSheetState& state, const TValueOf& next);
  void ScoreNow(double* out) const;
  double RollsBack(const double* last, std::vector<std::array<double, kRolls>>* after,
                   std::vector<std::array<double, kKeeps>>* keeps);

  const TRules& rules_;
  const TStateIndex& index_;
  TSheetState state_{};
  // The entries' worth apart from the roll: by category for the lower ones,
  // by value slot for the upper ones.
  std::array<double, kCategoryCount> after_{};
  std::array<std::array<double, 32>, kUpperCount> upperWorth_{};
  std::array<std::array<std::uint8_t, kRolls>, kUpperCount> upperSlot_{};
  std::array<std::array<double, kRolls>, kCategoryCount> entry_{};
  std::array<double, kQuintaroCells> quintaroAfter_{};
  double selfWorth_ = 0;
  const std::array<bool, kRolls>* selfEntry_ = nullptr;
  std::array<int, kCategoryCount> open_{};
  int openCount_ = 0;
};

// A turn's rolls worked back to its start: `last` is what each roll is worth
// once no roll is left (the best entry), a roll that enters itself (where
// `selfEntry` says so) is worth `selfWorth` after any roll, and a keep is worth
// the mean of the rolls it leads to. Fills `after` (per roll) and `keeps`
// (before each roll but the first) when given; returns the turn's start.
double RollsBack(const TRules& rules, const double* last, const std::array<bool, kRolls>* selfEntry, double selfWorth,
                 std::vector<std::array<double, kRolls>>* after, std::vector<std::array<double, kKeeps>>* keeps);

// What the sheet's total gains when `category` takes `value` at upper sum `upper`.
int EntryPoints(const TRules& rules, int category, int value, int upper);
// The state a sheet reaches by an entry.
TSheetState AfterEntry(const TRules& rules, const TSheetState& state, int category, int value);

}  // namespace strategy

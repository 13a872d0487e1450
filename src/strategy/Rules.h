#pragma once
// The rules as the game plays them, read once from rules/ and play/ by
// setting up games and asking their functions: what each roll enters in
// each category, when a five of a kind enters itself and what it adds, the
// upper bonus, the turns and the rolls. The solution is computed from this
// alone, so a change of a rule there changes the solution.
#include <array>
#include <cstdint>
#include <vector>

#include "rules/Categories.h"
#include "strategy/Keeps.h"

namespace strategy {

// The five-of-a-kind cell, as far as the rest of the game depends on it.
enum class TQuintaroCell : std::uint8_t { Open, Scratched, Scored };
constexpr int kQuintaroCells = 3;

struct TRules {
  int turns = 0;         // per player
  int rollsPerTurn = 0;
  // What an open category takes from each roll when the player enters it.
  std::array<std::array<std::int16_t, kRolls>, kCategoryCount> entry{};
  // The distinct values each upper category can take, ascending.
  std::array<std::vector<int>, kUpperCount> upperValues;
  // Whether a roll enters itself in the five-of-a-kind cell, by the cell's
  // state, and what that adds to the total and leaves the cell as.
  std::array<std::array<bool, kRolls>, kQuintaroCells> entersItself{};
  std::array<int, kQuintaroCells> selfEntryGain{};
  // The cell a player's choice of the five-of-a-kind category leaves,
  // by what the roll enters there.
  std::array<TQuintaroCell, kRolls> chosenQuintaro{};
  // The upper bonus by the upper sum, up to the highest sum the sheet allows.
  std::vector<int> bonusAt;
  // Above this sum the bonus no longer changes, so the sum is kept capped here.
  int upperCap = 0;

  int Bonus(int upperSum) const { return bonusAt[upperSum < upperCap ? upperSum : upperCap]; }
  // The highest sum the open upper categories of `usedUpper` can still add.
  int UpperRoom(unsigned usedUpper) const;
};

const TRules& GameRules();
// Reads them afresh; GameRules() keeps the first reading.
TRules ReadRules();

// A fingerprint of everything above and of the solution's own layout: a cache
// made under other rules is never taken for this one.
std::uint64_t RulesKey(const TRules& rules);

}  // namespace strategy

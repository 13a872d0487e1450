#pragma once
// The whole solution: what every state between turns is worth played best,
// built layer by layer from the last turn back to the first.
#include <cstdint>
#include <memory>
#include <vector>

#include "strategy/States.h"
#include "strategy/Turn.h"

namespace strategy {

class TTable {
 public:
  explicit TTable(const TRules& rules = GameRules());

  // Every state. With `within`, only the states whose used categories
  // include all of `within`'s (a game from there on); the rest stay unknown.
  void Build(unsigned within = 0);

  const TRules& Rules() const { return rules_; }
  const TStateIndex& Index() const { return index_; }
  std::uint64_t Key() const { return key_; }
  std::vector<double>& Values() { return values_; }
  const std::vector<double>& Values() const { return values_; }

  // What the rest of the game is worth from a state between turns; 0 once it is over.
  double Value(const TSheetState& state) const;
  // The start of a solo game.
  double GameValue() const;
  TSheetState Start() const;

  // The turn from a state, solved against this table.
  void SolveTurn(const TSheetState& state, TTurn& turn, TTurnValues& out) const;

 private:
  const TRules& rules_;
  TStateIndex index_;
  std::uint64_t key_;
  std::vector<double> values_;
};

}  // namespace strategy

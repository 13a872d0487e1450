#pragma once
// Playing to beat a known total. On a player's last turn the other player's
// final total may already stand (the second player's last turn always finds
// it so): what counts then is not the points expected but the chance of
// ending above that total. A tie counts as half a win, so that the computer
// takes a sure tie over a longer chance of winning below one in two, and a
// longer chance over a sure loss.
#include <array>
#include <vector>

#include "strategy/Advice.h"
#include "strategy/Position.h"

namespace strategy {

// Whether the position is on the last turn its player has.
bool OnLastTurn(const TRules& rules, const TPosition& position);

// The last turn from `position`'s sheet, solved for beating `target`.
class TLastTurn {
 public:
  // Throws std::invalid_argument unless the position is on its player's last turn.
  TLastTurn(const TRules& rules, const TPosition& position, int target);

  // The chance of beating the target (a tie as half), played for it, from
  // the start of the turn.
  double StartChance() const { return start_; }
  // The same, once `choice` is taken in the position the turn was made for
  // (a Roll at the start, a Hold or an Enter after a roll).
  double Chance(const TChoice& choice) const;

 private:
  double Outcome(int total) const;

  const TRules& rules_;
  TPosition position_;
  int base_ = 0;
  int target_ = 0;
  TSheetState state_{};
  std::array<double, kRolls> last_{};
  std::vector<std::array<double, kRolls>> after_;
  std::vector<std::array<double, kKeeps>> keeps_;
  double start_ = 0;
};

// The choice among `advice`'s that gives the best chance of beating `target`;
// of choices alike in chance, the one the advice puts first (the most points
// expected), so that a target out of reach or already beaten leaves the
// expected-points play as it is.
TChoice PlayToWin(const TRules& rules, const TPosition& position, int target, const TAdvice& advice);

}  // namespace strategy

#pragma once
// The advisor: for a position within a turn, every choice the player has
// and the final total each leads to when played best from there on.
#include <string>
#include <vector>

#include "strategy/Position.h"
#include "strategy/Table.h"
#include "strategy/Turn.h"

namespace strategy {

enum class TChoiceKind : std::uint8_t {
  Roll,       // before the turn's first roll: roll all five
  Hold,       // hold these dice and roll the others
  Enter,      // enter the dice in a category now
  EntersItself,  // a five of a kind that enters itself: no choice at all
};

struct TChoice {
  TChoiceKind kind = TChoiceKind::Roll;
  std::array<bool, kDiceCount> held{};  // Hold: which dice to hold
  int category = -1;                    // Enter: where
  int points = 0;                       // Enter: what the total gains now
  double total = 0;                     // the expected final total
};

struct TAdvice {
  int sheetTotal = 0;
  std::vector<TChoice> choices;  // best first
  // The holds now set (when they would let the dice roll): what they lead
  // to, and what they cost against the best choice.
  bool holdsValued = false;
  double holdsTotal = 0;
};

// Asks the table; a turn is solved once for all the rolls it is asked about.
// `turnOnly` weighs the choices by the points of this turn alone, the rest
// of the game left out (as a casual player sees them).
class TAdvisor {
 public:
  explicit TAdvisor(const TTable& table, bool turnOnly = false);
  // Throws std::invalid_argument for a position no game reaches.
  TAdvice Advise(const TPosition& position);

 private:
  const TTable& table_;
  bool turnOnly_;
  TTurn turn_;
  TTurnValues values_;
  bool solved_ = false;
  TSheetState state_{};
};

TAdvice Advise(const TTable& table, const TPosition& position);

}  // namespace strategy

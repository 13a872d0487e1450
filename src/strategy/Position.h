#pragma once
// A player's position in a game, as the advisor and the computer see it:
// their sheet, their turns so far, and the turn's dice, holds and rolls.
#include <array>
#include <optional>
#include <string>

#include "play/Game.h"
#include "strategy/States.h"

namespace strategy {

struct TPosition {
  TScoreColumn column{};
  int turnsTaken = 0;  // the player's own turns before this one
  TDice dice{};
  std::array<bool, kDiceCount> held{};
  int rollsTaken = 0;
};

// The current player's position, in a solo game or a game for two.
TPosition PositionOf(const play::TGame& game);

// The turns a sheet has taken: one per entry, and one per further five of a
// kind, counted by the entries the game makes for them. Empty when no game
// leaves its five-of-a-kind cell holding that entry.
std::optional<int> TurnsTakenBySheet(const TRules& rules, const TScoreColumn& column);

// Why no game of these rules reaches the sheet, or empty when one can: every
// entry must be one some roll enters there.
std::string SheetFault(const TRules& rules, const TScoreColumn& column);

TSheetState StateOf(const TRules& rules, const TScoreColumn& column, int turnsTaken);

}  // namespace strategy

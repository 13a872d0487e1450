#pragma once
// Rolling and holding between entries.
#include <string_view>

#include "play/Game.h"

namespace play {

// The caption above the dice: "Roll Dice" before the first roll, then the roll's number.
std::string_view RollCaption(const TGame& game);

// Whether a click on the roll picture starts a roll (holds aside).
bool RollAllowed(const TGame& game);

int HeldCount(const TGame& game);
inline bool AnyDieHeld(const TGame& game) { return HeldCount(game) > 0; }
inline bool AllDiceHeld(const TGame& game) { return HeldCount(game) == kDiceCount; }

// More than two dice kept back make a different rattle.
bool RattlesHeld(const TGame& game);

// Die `die` (1..5) kept back from the next roll, or let go.
void SetHold(TGame& game, int die, bool held);
void ClearHolds(TGame& game);

// A roll, in the order the window shows it: it begins (every tumble starts
// counting afresh and the dice are rolling), it is counted once the dice are
// on their way, and it ends when the last die lies still or a new game stops
// the dice.
void BeginRoll(TGame& game);
void CountRoll(TGame& game);
void EndRoll(TGame& game);

}  // namespace play

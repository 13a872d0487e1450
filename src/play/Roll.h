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

// Holds two or more kept back make a different rattle.
bool RattlesHeld(const TGame& game);

// The roll begins: every tumble starts counting afresh.
void BeginRoll(TGame& game);

}  // namespace play

#pragma once
// What the window shows of the table, decided from the game alone: which
// controls a player may use now and which are in view. The window draws
// these after every step and keeps no rule of its own.
#include "play/Game.h"

namespace play {

// The dice's pictures and their hold buttons take clicks: from the turn's
// first roll until its third has settled, the tumbles included.
bool HoldsAllowed(const TGame& game);

// Clear All Holds takes a click: a die is held and a roll is still to come,
// or, while the last roll tumbles, the player has changed a hold during it.
bool ClearHoldsAllowed(const TGame& game);

// The dice show faces once the turn has rolled; before that they are hidden.
bool DiceShown(const TGame& game);

// The roll picture is in view while a roll may still come this turn; it
// leaves after the third roll and when a five of a kind enters itself, whose
// celebration follows at once.
bool RollPictureShown(const TGame& game);

// The dice lie still after a roll of this turn.
bool Settled(const TGame& game);

}  // namespace play

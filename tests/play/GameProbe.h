#pragma once
// The tests' way into the game value: its fields, to set a scene that play
// would take many steps to reach. The game itself reads them back through
// its accessors, as the window does.
#include "play/Game.h"

namespace play {
struct TGameProbe {
  static TGameFields& Fields(TGame& game) { return game; }
};
}  // namespace play

inline play::TGameFields& Scene(play::TGame& game) { return play::TGameProbe::Fields(game); }

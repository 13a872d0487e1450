#include "play/Roll.h"

namespace play {

std::string_view RollCaption(const TGame& game) {
  if (game.FGameOver) return "Game Over";
  switch (game.FRollsTaken) {
    case 0: return "Roll Dice";
    case 1: return "Roll 1";
    case 2: return "Roll 2";
    default: return "Roll 3";
  }
}

bool RollAllowed(const TGame& game) {
  return !game.FRolling && !game.FGameOver && game.FRollsTaken < kRollsPerTurn;
}

int HeldCount(const TGame& game) {
  int held = 0;
  for (const bool h : game.FHeld) held += h ? 1 : 0;
  return held;
}

bool RattlesHeld(const TGame& game) { return HeldCount(game) > 2; }

void BeginRoll(TGame& game) {
  game.FRolls.fill(0);
  game.FRolling = true;
}

}  // namespace play

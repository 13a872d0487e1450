/*
 * Answers what the roll count and state permit, and changes them in small steps. A roll goes
 * through BeginRoll, CountRoll and EndRoll, none of which touches the holds.
 */
#include "play/Roll.h"

#include <cassert>

namespace play {

std::string_view RollCaption(const TGame& game) {
  if (game.GameOver()) return "Game Over";
  switch (game.RollsTaken()) {
    case 0: return "Roll Dice";
    case 1: return "Roll 1";
    case 2: return "Roll 2";
    default: return "Roll 3";
  }
}

bool RollAllowed(const TGame& game) { return !game.Rolling() && !game.GameOver() && game.RollsTaken() < kRollsPerTurn; }

int HeldCount(const TGame& game) {
  int held = 0;
  for (const bool h : game.Holds()) held += h ? 1 : 0;
  return held;
}

bool RattlesHeld(const TGame& game) { return HeldCount(game) > 2; }

void SetHold(TGame& game, int die, bool held) {
  game.FHeld[TGame::Index(die)] = held;
  game.FHoldChanged = true;
}

void ClearHolds(TGame& game) { game.FHeld.fill(false); }

void BeginRoll(TGame& game) {
  game.FRolls.fill(0);
  game.FRolling = true;
  // From here the flag tells only of holds set since this roll began, which ClearHoldsAllowed asks
  // once the third roll is counted.
  game.FHoldChanged = false;
}

void CountRoll(TGame& game) {
  assert(game.FRollsTaken < kRollsPerTurn);
  ++game.FRollsTaken;
}

void EndRoll(TGame& game) { game.FRolling = false; }

}  // namespace play

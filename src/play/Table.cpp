#include "play/Table.h"

#include "play/Choice.h"
#include "play/Roll.h"

namespace play {

bool Settled(const TGame& game) { return game.RollsTaken() > 0 && !game.Rolling(); }

bool HoldsAllowed(const TGame& game) {
  if (game.GameOver()) return false;
  return game.Rolling() || (game.RollsTaken() > 0 && game.RollsTaken() < kRollsPerTurn);
}

bool ClearHoldsAllowed(const TGame& game) {
  if (!AnyDieHeld(game) || !HoldsAllowed(game)) return false;
  // The last roll's tumble offers it again only once the player has held a die during it.
  return game.RollsTaken() < kRollsPerTurn || game.HoldChanged();
}

bool DiceShown(const TGame& game) { return game.Rolling() || game.RollsTaken() > 0; }

bool RollPictureShown(const TGame& game) {
  if (game.GameOver()) return false;
  if (game.Rolling()) return true;
  if (game.RollsTaken() >= kRollsPerTurn) return false;
  return !(Settled(game) && QuintaroEntersItself(game));
}

}  // namespace play

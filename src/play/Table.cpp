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
  return AnyDieHeld(game) && HoldsAllowed(game) && game.RollsTaken() < kRollsPerTurn;
}

bool DiceShown(const TGame& game) { return game.Rolling() || game.RollsTaken() > 0; }

bool RollPictureShown(const TGame& game) {
  if (game.GameOver()) return false;
  if (game.Rolling()) return true;
  if (game.RollsTaken() >= kRollsPerTurn) return false;
  return !(Settled(game) && QuintaroEntersItself(game));
}

}  // namespace play

/*
 * Keeps the turn number, the current player and the count of finished players. NewGame sets the
 * limits and AdvanceTurn counts against them. NewGame leaves rolls and holds alone, so StartTurn
 * has to follow it to clear them.
 */
#include "play/Turns.h"

#include <cassert>
#include <utility>

namespace play {

void ClearSheet(TGame& game) {
  for (TScoreColumn& column : game.FScores) column.fill(kEmpty);
  game.FHints.fill(kEmpty);
}

void NewGame(TGame& game, bool twoPlayers) {
  ++game.FGameSerial;
  ClearSheet(game);
  game.FPlayerCount = twoPlayers ? 2 : 1;
  game.FCurrentPlayer = 0;
  game.FGameOver = false;
  game.FTurnNumber = 1;
  game.FFinishedCount = 0;
  game.FCursors.fill(0);
  // Needs the player count set above: 13 turns for one, 26 for two.
  game.FMaxTurns = game.FPlayerCount * kTurnsPerPlayer;
}

void NamePlayers(TGame& game, std::u16string first, std::u16string second) {
  game.FNames = {std::move(first), std::move(second)};
}

void StartTurn(TGame& game) {
  game.FRollsTaken = 0;
  game.FHints.fill(kEmpty);
  game.FHeld.fill(false);
}

bool AdvanceTurn(TGame& game) {
  ++game.FTurnNumber;
  if (game.FTurnNumber <= game.FMaxTurns) {
    // The last turn of a two-player game is player 2's: player 1 is done.
    if (TwoPlayers(game) && game.FTurnNumber == game.FMaxTurns) ++game.FFinishedCount;
    return true;
  }
  game.FGameOver = true;
  // Brings the count to 1 in a solo game and to 2 in a game for two, where player 1 was counted a
  // turn earlier.
  ++game.FFinishedCount;
  return false;
}

bool SwitchPlayer(TGame& game) {
  if (!TwoPlayers(game)) return false;
  game.FCurrentPlayer = 1 - game.FCurrentPlayer;
  assert(game.FCurrentPlayer >= 0 && game.FCurrentPlayer < game.FPlayerCount);
  return true;
}

bool AllPlayersFinished(const TGame& game) { return game.FinishedCount() >= game.PlayerCount(); }

// Once the last turn is over the number stands one past the limit, 27 against 26.
bool GameInProgress(const TGame& game) { return game.TurnNumber() <= game.MaxTurns(); }

bool AnnouncesNextPlayer(const TGame& game) { return TwoPlayers(game) && game.TurnNumber() <= game.MaxTurns() - 1; }

}  // namespace play

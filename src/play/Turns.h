#pragma once
// Games and turns: who plays, how many turns are left, when a player is done.
#include "play/Game.h"

namespace play {

// A fresh game: empty sheets, player 1 on turn 1 of 13 per player.
void NewGame(TGame& game, bool twoPlayers);

// Who plays the games from now on: a second name makes them games for two.
void NamePlayers(TGame& game, std::u16string first, std::u16string second);

// Both sheets empty and no hints; the turns and players stay as they are.
void ClearSheet(TGame& game);

// The turn's own state back to before its first roll: no rolls, hints or holds.
void StartTurn(TGame& game);

// Moves on to the next turn. True when there is one; false when the game has
// just ended. Either way FFinishedCount counts a player whose last turn is over.
bool AdvanceTurn(TGame& game);

// Hands the sheet to the other player; false (and nothing changes) in a solo game.
bool SwitchPlayer(TGame& game);

bool AllPlayersFinished(const TGame& game);

// A game is in progress until its last turn has been played: only then may a
// new one begin without asking.
bool GameInProgress(const TGame& game);

// Whether an entry is followed by the message that names the next player:
// in a two-player game, on every turn but the last.
bool AnnouncesNextPlayer(const TGame& game);

}  // namespace play

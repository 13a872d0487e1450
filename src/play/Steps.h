#pragma once
// What a player does at the table, one function each, and what came of it.
// Each changes the game by the rules and answers with what the window is to
// carry out: the sound, the question, the entry, who plays next. The window
// shows the game afterwards and decides nothing itself; the computer
// opponent will take the same steps.
#include <cstdint>

#include "play/Game.h"

namespace play {

// A die kept back from the next roll, or let go.
struct THoldStep {
  int Die = 0;
  bool Held = false;  // the hold's sound and words follow it
};
THoldStep ToggleHold(TGame& game, int die);

// Every hold let go, by the player's own hand (a new turn lets them go silently).
void ClearAllHolds(TGame& game);

enum class TRollAnswer : std::uint8_t {
  Refused,  // no roll now: nothing happens
  AllHeld,  // every die is held: the player is told to let one go
  Rolls,    // the unheld dice are on their way
};
struct TRollStep {
  TRollAnswer Answer = TRollAnswer::Refused;
  bool HeavyRattle = false;  // more than two dice kept back rattle differently
};
// A roll begins and is counted; the tumble (TickDie) and Settle end it.
TRollStep Roll(TGame& game);

// The last die has come to rest: the roll ends, and the dice are worth what
// the hints now say, or a five of a kind enters itself.
struct TSettleStep {
  bool QuintaroEnters = false;  // celebrated, then entered as QuintaroValue
  int QuintaroValue = 0;
};
TSettleStep Settle(TGame& game);

// An entry made: its points, the upper bonus it earned (0 if none), the total
// it leaves, and the player named next in a game for two (-1 when nobody is).
struct TEntryStep {
  std::uint8_t Category = 0;
  int Value = 0;
  int BonusEarned = 0;
  int GrandTotal = 0;
  int NamedNext = -1;
};
TEntryStep Enter(TGame& game, std::uint8_t category, int value);

// After an entry the turn is over. The next turn starts (no rolls, holds or
// hints); FinishedPlayer is the player whose last turn this was (-1 if none
// finished), and GameOver tells that nobody plays on.
struct TTurnEnd {
  int FinishedPlayer = -1;
  bool GameOver = false;
};
TTurnEnd EndTurn(TGame& game);

// The dice pass to the other player of a game for two, unless everyone has
// finished. True when they passed.
bool PassDice(TGame& game);

}  // namespace play

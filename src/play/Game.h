#pragma once
// The game as a plain value: everything a turn, a roll and a category choice
// decide on, free of any window, so that those decisions can be tested alone.
#include <array>

#include "rules/Dice.h"
#include "rules/Sheet.h"

namespace play {

constexpr int kRollsPerTurn = 3;
constexpr int kTurnsPerPlayer = 13;
constexpr int kMaxPlayers = 2;

struct TGame {
  std::array<TScoreColumn, kMaxPlayers> FScores{};
  TScoreColumn FHints{};
  TDice FDice{};  // die i is FDice[i - 1]
  int FCurrentPlayer = 0;
  int FPlayerCount = 1;
  int FRollsTaken = 0;
  bool FRolling = false;
  bool FGameOver = false;
  int FGameSerial = 0;  // counts games, so a caller can tell that a new one began
  int FTurnNumber = 0;
  int FMaxTurns = 0;
  int FFinishedCount = 0;
  std::array<bool, kDiceCount> FHeld{};  // die i is FHeld[i - 1]
  std::array<int, kDiceCount> FRolls{};  // ticks of die i's tumble so far, at FRolls[i - 1]
};

// The column of a player; any index but 0 is the second player.
inline const TScoreColumn& Column(const TGame& game, int player) { return game.FScores[player == 0 ? 0 : 1]; }
inline bool TwoPlayers(const TGame& game) { return game.FPlayerCount > 1; }

}  // namespace play

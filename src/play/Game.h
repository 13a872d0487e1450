#pragma once
// The game as a plain value: everything a turn, a roll and a category choice
// decide on, free of any window, so that those decisions can be tested alone.
#include <array>
#include <cassert>
#include <cstdint>
#include <string>

#include "rules/Dice.h"
#include "rules/Sheet.h"

namespace play {

constexpr int kRollsPerTurn = 3;
constexpr int kTurnsPerPlayer = 13;
constexpr int kMaxPlayers = 2;

enum class TTick : unsigned char;

// What a game holds. Arrays of the dice count from 0; the accessors below
// that take a die count from 1, as the player does.
struct TGameFields {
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
  bool FHoldChanged = false;              // a hold has changed since the roll began
  std::array<int, kDiceCount> FRolls{};  // ticks of die i's tumble so far, at FRolls[i - 1]
  // Each player's place on the sheet for the keys: a turn that passes to the
  // other player finds the cursor where that player left it.
  std::array<int, kMaxPlayers> FCursors{};
  // The players' names as the new-game dialog handed them back, the second
  // empty for a game alone; they stay from game to game until others are given.
  std::array<std::u16string, kMaxPlayers> FNames{};
};

// Anyone may read a game; only the functions of play/ named below change
// it, so the rules of a turn stay here and a window can only show them.
class TGame : private TGameFields {
 public:
  const std::array<TScoreColumn, kMaxPlayers>& Scores() const { return FScores; }
  const TScoreColumn& Hints() const { return FHints; }
  const TDice& Dice() const { return FDice; }
  const std::array<bool, kDiceCount>& Holds() const { return FHeld; }
  const std::array<int, kDiceCount>& Ticks() const { return FRolls; }
  int CurrentPlayer() const { return FCurrentPlayer; }
  int PlayerCount() const { return FPlayerCount; }
  int RollsTaken() const { return FRollsTaken; }
  bool Rolling() const { return FRolling; }
  bool GameOver() const { return FGameOver; }
  int GameSerial() const { return FGameSerial; }
  int TurnNumber() const { return FTurnNumber; }
  int MaxTurns() const { return FMaxTurns; }
  int FinishedCount() const { return FFinishedCount; }
  const std::u16string& Name(int player) const { return FNames[static_cast<std::size_t>(player)]; }
  int StoredCursor(int player) const { return FCursors[static_cast<std::size_t>(player)]; }
  bool HoldChanged() const { return FHoldChanged; }

  // Die `die`, 1 to 5.
  int Face(int die) const { return FDice[Index(die)]; }
  bool Held(int die) const { return FHeld[Index(die)]; }
  int Ticks(int die) const { return FRolls[Index(die)]; }
  static std::size_t Index(int die) {
    assert(die >= 1 && die <= kDiceCount);
    return static_cast<std::size_t>(die - 1);
  }

 private:
  // Turns.h
  friend void NewGame(TGame& game, bool twoPlayers);
  friend void NamePlayers(TGame& game, std::u16string first, std::u16string second);
  friend void ClearSheet(TGame& game);
  friend void StartTurn(TGame& game);
  friend bool AdvanceTurn(TGame& game);
  friend bool SwitchPlayer(TGame& game);
  // Roll.h
  friend void SetHold(TGame& game, int die, bool held);
  friend void ClearHolds(TGame& game);
  friend void BeginRoll(TGame& game);
  friend void CountRoll(TGame& game);
  friend void EndRoll(TGame& game);
  // Tumble.h
  friend TTick TickDie(TGame& game, int die, int draw);
  // Choice.h
  friend void EvaluateHints(TGame& game);
  friend void ClearHints(TGame& game);
  friend void EnterScore(TGame& game, std::uint8_t category, int value);
  friend void MoveCategoryCursor(TGame& game, int step);
  // Steps.h takes the steps above in the rules' order and needs no way in.
  // The tests' way in, to set a scene: tests/play/GameProbe.h.
  friend struct TGameProbe;
};

// The column of a player, 0 or 1.
inline const TScoreColumn& Column(const TGame& game, int player) {
  assert(player >= 0 && player < kMaxPlayers);
  return game.Scores()[static_cast<std::size_t>(player)];
}
inline bool TwoPlayers(const TGame& game) { return game.PlayerCount() > 1; }

}  // namespace play

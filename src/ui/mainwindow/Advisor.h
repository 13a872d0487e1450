#pragma once
// What the main window keeps for its advisor: the run's one strategy table
// (ui/StrategyTable.h), shared with the computer opponent and asked for the
// first time advice is; the advice on screen and the
// position it was given for; and every choice of the game's players, kept as
// plain positions so that a review can value the whole game even when the
// table came late.
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "play/Game.h"
#include "strategy/Advice.h"
#include "strategy/Table.h"

// The steps a screen shows: advice given in one of them is stale in any other.
struct TAdvicePoint {
  int serial = -1;
  int turn = 0;
  int player = 0;
  int rollsTaken = 0;
  bool rolling = false;
  TDice dice{};
  std::array<bool, kDiceCount> held{};
  std::array<TScoreColumn, play::kMaxPlayers> scores{};
  bool operator==(const TAdvicePoint&) const = default;
};
TAdvicePoint AdvicePointOf(const play::TGame& game);

// One choice a player made: the position before it, and what was chosen.
struct TMadeChoice {
  int turn = 0;  // the player's own turn, 1 to 13
  strategy::TPosition before;
  strategy::TChoice chosen;
  // Once valued: what the best choice and the chosen one lead to.
  bool valued = false;
  bool known = false;  // valued, and the game reaches it
  strategy::TChoice best;
  double bestTotal = 0;
  double chosenTotal = 0;
  double Cost() const { return bestTotal - chosenTotal; }
};

struct TMainAdvisor {
  enum class TTableState { Absent, Building, Ready };
  TTableState tableState = TTableState::Absent;
  std::shared_ptr<const strategy::TTable> table;
  std::unique_ptr<strategy::TAdvisor> advisor;

  // Asked for, and waiting for the table, at this point of the game.
  std::optional<TAdvicePoint> waiting;
  // Shown, at this point.
  std::optional<TAdvicePoint> shownAt;
  strategy::TAdvice advice;
  QString text;
  // The review, asked for before the table was there.
  bool reviewWaiting = false;

  // The game the choices below belong to, and whether advice was asked in it.
  int serial = -1;
  bool askedThisGame = false;
  std::array<std::vector<TMadeChoice>, play::kMaxPlayers> choices;

  TMainAdvisor();
  ~TMainAdvisor();
  // The run's table, now here: the advice can be given.
  void Take(std::shared_ptr<const strategy::TTable> ready);
  // Starts over when the game is another than the one kept.
  void Follow(const play::TGame& game);
  // Values every choice not yet valued; the table must be ready.
  void Value();
};

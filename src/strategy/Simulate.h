#pragma once
// Solo games played by the computer through play/'s own functions, with
// dice drawn as the game's tumble draws them: the proof that the table's
// value is what its choices score.
#include <cstdint>
#include <functional>
#include <vector>

#include "play/Game.h"
#include "strategy/Strength.h"

namespace strategy {

// A draw in 0 .. range - 1, as the game's random source gives one.
using TDraw = std::function<int(int range)>;

// One roll of the dice not held, tumbled as the window's timers tumble them.
void TumbleDice(play::TGame& game, const TDraw& draw);

// One game on `game` from `column`, `turnsTaken` turns in; the final total.
// The dice stay from the game before, as they do in the window, so the first
// tumble of a game starts from the faces the last one left.
int PlayGame(play::TGame& game, TComputer& computer, const TDraw& draw, const TScoreColumn& column,
             int turnsTaken = 0);

struct TSimulation {
  int games = 0;
  double mean = 0;
  double sd = 0;
  std::vector<int> totals;
};

// `games` games from an empty sheet (or from `column`); the computer's own
// misjudgements are drawn from `seed`, apart from the dice.
TSimulation Simulate(const TTable& table, TStrength strength, int games, std::uint32_t seed, const TDraw& draw);
TSimulation Simulate(const TTable& table, TStrength strength, int games, std::uint32_t seed, const TDraw& draw,
                     const TScoreColumn& column, int turnsTaken);

}  // namespace strategy

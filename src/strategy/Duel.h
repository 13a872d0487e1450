#pragma once
// Games for two between the computer's strengths, played through play/'s
// own steps with the dice drawn as the game's tumble draws them: how much
// better the stronger one does where it counts, in games won.
#include <cstdint>

#include "strategy/Simulate.h"

namespace strategy {

struct TDuelSide {
  double mean = 0;
  double sd = 0;
  int wins = 0;
};

struct TDuel {
  int games = 0;
  TDuelSide a, b;
  int ties = 0;
};

// `games` games of `a` against `b`. They take turns at going first (`a` in
// the first game), so that neither has the second player's knowledge of the
// total to beat more often; each plays its last turn knowing the other's
// total when the other has finished.
TDuel Duel(const TTable& table, TStrength a, TStrength b, int games, std::uint32_t seed, const TDraw& draw);
// The same, both sheets starting from `column`, `turnsTaken` turns in for each.
TDuel Duel(const TTable& table, TStrength a, TStrength b, int games, std::uint32_t seed, const TDraw& draw,
           const TScoreColumn& column, int turnsTaken);

}  // namespace strategy

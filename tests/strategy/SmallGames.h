#pragma once
// Small games from the end of a sheet, for the table and for the recursion.
#include <initializer_list>

#include "BruteForce.h"
#include "strategy/Table.h"

inline strategy::TSheetState StateOf(const brute::TSmallGame& game) {
  strategy::TSheetState state;
  state.used = strategy::kAllUsed;
  for (int c : game.open) state.used &= ~(1u << c);
  state.upper = game.upper;
  state.cell = static_cast<strategy::TQuintaroCell>(game.cell);
  state.turnsLeft = game.turnsLeft;
  return state;
}

inline brute::TSmallGame SmallGame(std::initializer_list<int> open, brute::Cell cell, int turnsLeft, int upper = 0) {
  brute::TSmallGame game;
  game.open = open;
  game.cell = cell;
  game.turnsLeft = turnsLeft;
  game.upper = upper;
  return game;
}

// The table of the game from `game` on, and nothing else.
inline strategy::TTable& TableFrom(strategy::TTable& table, const brute::TSmallGame& game) {
  table.Build(StateOf(game).used);
  return table;
}

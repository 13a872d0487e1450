/*
 * Turns a running game or a bare sheet into what the solution needs: a position, a count of turns,
 * and a state between turns. A sheet alone does not show how many turns went into its
 * five-of-a-kind cell, so that entry is replayed through the game's own functions. SheetFault
 * builds on the same replay to refuse sheets that no game produces.
 */
#include "strategy/Position.h"

#include <algorithm>

#include "play/Choice.h"
#include "strategy/Scene.h"

namespace strategy {

TPosition PositionOf(const play::TGame& game) {
  TPosition position;
  position.column = play::Column(game, game.CurrentPlayer());
  // With two players, turn numbers 5 and 6 both give 2 turns taken.
  position.turnsTaken = (game.TurnNumber() - 1) / game.PlayerCount();
  position.dice = game.Dice();
  position.held = game.Holds();
  position.rollsTaken = game.RollsTaken();
  return position;
}

std::optional<int> TurnsTakenBySheet(const TRules& rules, const TScoreColumn& column) {
  int turns = 0;
  for (int c = 0; c < kCategoryCount; ++c)
    if (column[c] >= 0) ++turns;
  const int target = column[catQuintaro];
  // An open or scratched cell hides no further turns.
  if (target <= 0) return turns;
  // Replays the cell's entries, one five of a kind after another.
  const auto five = std::find(rules.entersItself[0].begin(), rules.entersItself[0].end(), true);
  if (five == rules.entersItself[0].end()) return std::nullopt;
  const TDice& dice = Keeps().dice[five - rules.entersItself[0].begin()];
  TScoreColumn replay = EmptyColumn();
  // The first entry is already counted as a filled category, so a match on the third entry adds
  // two turns.
  for (int further = 0; further <= play::kTurnsPerPlayer; ++further) {
    play::TGame game;
    SetSheet(game, replay);
    SetDice(game, dice);
    if (!play::QuintaroEntersItself(game)) return std::nullopt;
    replay[catQuintaro] = play::QuintaroEntry(game);
    if (replay[catQuintaro] == target) return turns + further;
    if (replay[catQuintaro] > target) return std::nullopt;
  }
  return std::nullopt;
}

std::string SheetFault(const TRules& rules, const TScoreColumn& column) {
  for (int c = 0; c < kCategoryCount; ++c) {
    // A scored cell may hold several entries added up, which no single roll enters; the replay
    // below judges it instead.
    if (column[c] < 0 || (c == catQuintaro && column[c] > 0)) continue;
    const auto& entries = rules.entry[c];
    if (std::find(entries.begin(), entries.end(), column[c]) == entries.end())
      return "no roll enters " + std::to_string(column[c]) + " in " + std::string(kCategoryLabels[c]);
  }
  if (!TurnsTakenBySheet(rules, column))
    return "no game enters " + std::to_string(column[catQuintaro]) + " in " + std::string(kCategoryLabels[catQuintaro]);
  return {};
}

TSheetState StateOf(const TRules& rules, const TScoreColumn& column, int turnsTaken) {
  TSheetState state;
  for (int c = 0; c < kCategoryCount; ++c)
    if (column[c] >= 0) state.used |= 1u << c;
  // Sums above the cap earn the same bonus, so they become one state.
  state.upper = std::min(ColumnUpperSum(column), rules.upperCap);
  const int q = column[catQuintaro];
  state.cell = q < 0 ? TQuintaroCell::Open : (q == 0 ? TQuintaroCell::Scratched : TQuintaroCell::Scored);
  state.turnsLeft = rules.turns - turnsTaken;
  return state;
}

}  // namespace strategy

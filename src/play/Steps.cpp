/*
 * Joins the rules of rolling, hints, scores and turns into whole steps on the one TGame passed in.
 * A turn repeats Roll and Settle, then takes Enter, EndTurn and PassDice. The dice pass last
 * because Enter and EndTurn both read the current player.
 */
#include "play/Steps.h"

#include <cassert>

#include "play/Choice.h"
#include "play/Roll.h"
#include "play/Table.h"
#include "play/Turns.h"
#include "rules/Sheet.h"

namespace play {

THoldStep ToggleHold(TGame& game, int die) {
  assert(die >= 1 && die <= kDiceCount);
  const bool held = !game.Held(die);
  SetHold(game, die, held);
  return {die, held};
}

void ClearAllHolds(TGame& game) { ClearHolds(game); }

TRollStep Roll(TGame& game) {
  if (!RollAllowed(game)) return {};
  if (AllDiceHeld(game)) return {TRollAnswer::AllHeld, false};
  const bool heavy = RattlesHeld(game);
  BeginRoll(game);
  CountRoll(game);
  assert(game.RollsTaken() >= 1 && game.RollsTaken() <= kRollsPerTurn);
  return {TRollAnswer::Rolls, heavy};
}

TSettleStep Settle(TGame& game) {
  EndRoll(game);
  ClearHints(game);
  if (QuintaroEntersItself(game)) return {true, QuintaroEntry(game)};
  EvaluateHints(game);
  return {};
}

TEntryStep Enter(TGame& game, std::uint8_t category, int value) {
  assert(category < kCategoryCount);
  const TScoreColumn& column = Column(game, game.CurrentPlayer());
  // Taken before the entry, so the difference below is only what this entry earned.
  const int bonusBefore = ColumnUpperBonus(column);
  EnterScore(game, category, value);
  ClearHints(game);
  TEntryStep step;
  step.Category = category;
  step.Value = value;
  step.BonusEarned = ColumnUpperBonus(column) - bonusBefore;
  step.GrandTotal = ColumnGrandTotal(column);
  if (AnnouncesNextPlayer(game)) step.NamedNext = 1 - game.CurrentPlayer();
  return step;
}

TTurnEnd EndTurn(TGame& game) {
  // In a game for two, moving from turn 25 to 26 raises the count from 0 to 1, and player 0 is
  // reported because the dice have not passed yet.
  const int finishedBefore = game.FinishedCount();
  const bool goesOn = AdvanceTurn(game);
  if (goesOn) StartTurn(game);
  TTurnEnd end;
  if (game.FinishedCount() > finishedBefore) end.FinishedPlayer = game.CurrentPlayer();
  end.GameOver = !goesOn;
  return end;
}

bool PassDice(TGame& game) { return !AllPlayersFinished(game) && SwitchPlayer(game); }

}  // namespace play

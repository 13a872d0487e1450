/*
 * Ranks the choices open in a position by the final total each leads to. The sheet is reduced to a
 * state, which the table's index must know, the turn is solved for that state, and the solution is
 * then read for the dice as they lie. The solved turn and its values stay in the advisor between
 * calls, so asking again about the same sheet is cheap, but calls on one advisor must not overlap.
 */
#include "strategy/Advice.h"

#include <algorithm>
#include <stdexcept>

namespace strategy {

TAdvisor::TAdvisor(const TTable& table, bool turnOnly)
    : table_(table), turnOnly_(turnOnly), turn_(table.Rules(), table.Index()) {}

TAdvice Advise(const TTable& table, const TPosition& position) { return TAdvisor(table).Advise(position); }

TAdvice TAdvisor::Advise(const TPosition& position) {
  const TTable& table = table_;
  const TRules& rules = table.Rules();
  const TSheetState state = StateOf(rules, position.column, position.turnsTaken);
  if (table.Index().Find(state) < 0) throw std::invalid_argument("no turn of a game is played from this sheet");
  if (position.rollsTaken < 0 || position.rollsTaken > rules.rollsPerTurn)
    throw std::invalid_argument("rolls taken out of range");

  TAdvice advice;
  advice.sheetTotal = ColumnGrandTotal(position.column);
  // The solved values count only what is still to be gained, so the points already on the sheet
  // are added to each total below.
  const double base = advice.sheetTotal;
  // All four fields must match before the last solution is used again: a new roll on the same
  // sheet skips the solve, a changed sheet does not.
  const bool same = solved_ && state.used == state_.used && state.upper == state_.upper &&
                    state.cell == state_.cell && state.turnsLeft == state_.turnsLeft;
  if (!same) {
    // A worth of 0 for whatever sheet follows leaves just this turn's points in the values.
    if (turnOnly_) turn_.Solve(state, [](const TSheetState&) { return 0.0; }, values_);
    else table.SolveTurn(state, turn_, values_);
    solved_ = true;
    state_ = state;
  }
  TTurn& turn = turn_;
  const TTurnValues& values = values_;

  if (position.rollsTaken == 0) {
    TChoice roll;
    roll.total = base + values.value;
    advice.choices.push_back(roll);
    return advice;
  }
  const int roll = RollOf(position.dice);
  if (turn.EntersItself(roll)) {
    TChoice self;
    self.kind = TChoiceKind::EntersItself;
    self.category = catQuintaro;
    self.points = rules.selfEntryGain[static_cast<int>(state.cell)];
    self.total = base + turn.SelfEntryWorth();
    advice.choices.push_back(self);
    return advice;
  }

  for (const TEntryChoice& entry : turn.Entries(roll)) {
    TChoice choice;
    choice.kind = TChoiceKind::Enter;
    choice.category = entry.category;
    choice.points = entry.points;
    choice.total = base + entry.worth;
    advice.choices.push_back(choice);
  }
  if (position.rollsTaken < rules.rollsPerTurn) {
    // After the first roll this is keep[0]. A position before any roll has already returned, and
    // after the last roll no holds are offered.
    const auto& keep = values.keep[position.rollsTaken - 1];
    std::vector<int> seen;
    // Every way of holding fewer than five dice; dice alike give one choice.
    for (unsigned mask = 0; mask + 1 < 1u << kDiceCount; ++mask) {
      std::array<bool, kDiceCount> held{};
      for (int i = 0; i < kDiceCount; ++i) held[i] = mask >> i & 1u;
      const int k = KeepOfHolds(position.dice, held);
      // With dice 3 3 5 2 1, masks 1 and 2 both hold a single 3 and give the same k, so only mask
      // 1 is listed.
      if (std::find(seen.begin(), seen.end(), k) != seen.end()) continue;
      seen.push_back(k);
      TChoice choice;
      choice.kind = TChoiceKind::Hold;
      choice.held = held;
      choice.total = base + keep[k];
      advice.choices.push_back(choice);
    }
    // Holding all five leaves nothing to roll, so such holds get no value and holdsValued stays
    // false.
    const bool allHeld = std::all_of(position.held.begin(), position.held.end(), [](bool h) { return h; });
    if (!allHeld) {
      advice.holdsValued = true;
      advice.holdsTotal = base + keep[KeepOfHolds(position.dice, position.held)];
    }
  }
  // Ties go to the entry: it ends the turn with what is certain.
  std::stable_sort(advice.choices.begin(), advice.choices.end(), [](const TChoice& a, const TChoice& b) {
    if (a.total != b.total) return a.total > b.total;
    return a.kind == TChoiceKind::Enter && b.kind != TChoiceKind::Enter;
  });
  return advice;
}

}  // namespace strategy

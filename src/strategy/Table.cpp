/*
 * Solves the game backwards. The constructor makes room for one value per state, NaN until known,
 * and Build() fills the slots in order of turns left, handing TTurn the same array it is writing,
 * so each turn is valued from states solved before it. Value() answers 0 where the index finds no
 * slot, and SolveTurn() works one turn out in full from these values, which must be filled first.
 */
#include "strategy/Table.h"

#include <limits>

namespace strategy {

TTable::TTable(const TRules& rules)
    : rules_(rules),
      index_(rules),
      key_(RulesKey(rules)),
      values_(index_.Size(), std::numeric_limits<double>::quiet_NaN()) {}

void TTable::Build(unsigned within) {
  TTurn turn(rules_, index_);
  const auto& classes = index_.UpperClasses();
  constexpr unsigned kLowerPacked = 1u << (kCategoryCount - kUpperCount - 1);
  // Each turn leads one turn on, so the states with fewer turns left come first.
  for (int turns = 1; turns <= rules_.turns; ++turns) {
    for (std::size_t k = 0; k < classes.size(); ++k) {
      for (unsigned lower = 0; lower < kLowerPacked; ++lower) {
        for (int cell = 0; cell < kQuintaroCells; ++cell) {
          const auto quintaro = static_cast<TQuintaroCell>(cell);
          const int slots = index_.Slots(static_cast<int>(k), lower, quintaro);
          if (slots == 0) continue;
          TSheetState state;
          state.used = classes[k].used | TStateIndex::UnpackLower(lower) |
                       (quintaro != TQuintaroCell::Open ? 1u << catQuintaro : 0u);
          if ((state.used & within) != within) continue;
          state.upper = classes[k].sum;
          state.cell = quintaro;
          const int open = OpenCount(state.used);
          // A further five of a kind spends a turn without filling a category, so with Quintaro
          // scored there may be fewer turns left than open categories; otherwise the two are
          // equal. With three open, a scored sheet is solved at 1, 2 and 3 turns, in slots 0 to 2
          // from its base.
          if (quintaro == TQuintaroCell::Scored ? turns > open : turns != open) continue;
          state.turnsLeft = turns;
          values_[index_.Base(static_cast<int>(k), lower, quintaro) + (quintaro == TQuintaroCell::Scored ? turns - 1 : 0)] =
              turn.Value(state, values_.data());
        }
      }
    }
  }
}

double TTable::Value(const TSheetState& state) const {
  const std::int64_t at = index_.Find(state);
  return at < 0 ? 0.0 : values_[at];
}

TSheetState TTable::Start() const {
  TSheetState start;
  start.turnsLeft = rules_.turns;
  return start;
}

double TTable::GameValue() const { return Value(Start()); }

void TTable::SolveTurn(const TSheetState& state, TTurn& turn, TTurnValues& out) const {
  turn.Solve(state, [this](const TSheetState& s) { return Value(s); }, out);
}

}  // namespace strategy

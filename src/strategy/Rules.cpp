/*
 * Finds out the rules by playing them: each of the 252 rolls is set up in a game and the game's
 * functions say what it enters. ReadRules gathers the answers into tables and throws where the
 * game breaks an assumption that the states rely on. GameRules keeps one reading for the whole
 * program, and RulesKey hashes a reading so that stored solutions can be matched to it.
 */
#include "strategy/Rules.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <stdexcept>

#include "play/Choice.h"
#include "play/Game.h"
#include "play/Roll.h"
#include "play/Tumble.h"
#include "play/Turns.h"
#include "strategy/Scene.h"

namespace strategy {

namespace {

// Bump when the solution's layout or meaning changes, so that old caches go.
constexpr std::uint64_t kLayoutVersion = 1;

// Relies on open cells being negative, so that a zero entry means scratched.
TQuintaroCell CellOf(int entry) {
  if (entry < 0) return TQuintaroCell::Open;
  return entry == 0 ? TQuintaroCell::Scratched : TQuintaroCell::Scored;
}

// The total's change when the five of a kind enters itself on a sheet whose
// cell holds `before`, with the entry it makes.
int SelfEntryGain(int before, const TDice& dice, int* after) {
  // Returns -1, with `after` untouched, when the roll does not enter itself. Otherwise the gain is
  // the difference of two grand totals, so it covers whatever the total counts, not just the cell.
  play::TGame game;
  TScoreColumn column = EmptyColumn();
  column[catQuintaro] = before;
  SetSheet(game, column);
  SetDice(game, dice);
  if (!play::QuintaroEntersItself(game)) return -1;
  *after = play::QuintaroEntry(game);
  const int total = ColumnGrandTotal(column);
  column[catQuintaro] = *after;
  return ColumnGrandTotal(column) - total;
}

// Every roll that enters itself must add the same, or one state could not
// stand for all of them.
void Agree(int& known, int gain, bool& seen) {
  // `known` means nothing until `seen` is set, so the first gain is taken as it is.
  if (seen && known != gain) throw std::logic_error("fives of a kind that add unevenly");
  known = gain;
  seen = true;
}

}  // namespace

int TRules::UpperRoom(unsigned usedUpper) const {
  // The values are ascending, so the last one is the category's best.
  int room = 0;
  for (int c = 0; c < kUpperCount; ++c)
    if (!(usedUpper >> c & 1u)) room += upperValues[c].back();
  return room;
}

TRules ReadRules() {
  TRules rules;
  rules.turns = play::kTurnsPerPlayer;
  rules.rollsPerTurn = play::kRollsPerTurn;
  const TKeeps& keeps = Keeps();

  std::array<std::set<int>, kUpperCount> upper;
  for (int r = 0; r < kRolls; ++r) {
    play::TGame game;
    SetSheet(game, EmptyColumn());
    SetDice(game, keeps.dice[r]);
    // SetDice has counted the first roll, so this counts the others and the game stands after its
    // last roll.
    for (int roll = 1; roll < play::kRollsPerTurn; ++roll) play::CountRoll(game);
    play::EvaluateHints(game);
    for (int c = 0; c < kCategoryCount; ++c) {
      const play::TCategoryChoice choice = play::ChooseCategory(game, static_cast<std::uint8_t>(c));
      if (!choice.Allowed) throw std::logic_error("an open category refuses its entry");
      rules.entry[c][r] = static_cast<std::int16_t>(choice.Value);
      // The set drops duplicates and sorts, which gives upperValues its ascending order.
      if (c < kUpperCount) upper[c].insert(choice.Value);
    }
    rules.chosenQuintaro[r] = CellOf(rules.entry[catQuintaro][r]);
  }
  for (int c = 0; c < kUpperCount; ++c) rules.upperValues[c].assign(upper[c].begin(), upper[c].end());

  // The cell's states stand for every entry that leads to them: the first
  // entry, then each further one, must add the same every time.
  bool seenFirst = false, seenFurther = false;
  for (int r = 0; r < kRolls; ++r) {
    int after = 0;
    // Index 0 is the open cell, 1 the scratched one and 2 the scored one, as in TQuintaroCell.
    const int first = SelfEntryGain(kEmpty, keeps.dice[r], &after);
    if (first < 0) continue;
    if (CellOf(after) != TQuintaroCell::Scored) throw std::logic_error("a five of a kind that enters nothing");
    Agree(rules.selfEntryGain[0], first, seenFirst);
    rules.entersItself[0][r] = true;
    // Each pass starts from the entry the last one left, so three growing entries are checked for
    // an equal gain.
    for (int again = 0; again < 3; ++again) {
      const int before = after;
      const int gain = SelfEntryGain(before, keeps.dice[r], &after);
      if (gain < 0) throw std::logic_error("a five of a kind that enters itself only once");
      Agree(rules.selfEntryGain[2], gain, seenFurther);
    }
    rules.entersItself[2][r] = true;
  }
  for (int r = 0; r < kRolls; ++r) {
    int after = 0;
    rules.entersItself[1][r] = SelfEntryGain(0, keeps.dice[r], &after) >= 0;
    // The states allow no turn without a filled category once the cell is scratched, so such a
    // rule must stop here.
    if (rules.entersItself[1][r]) throw std::logic_error("a scratched cell that fills again");
  }

  int highest = 0;
  for (int c = 0; c < kUpperCount; ++c) highest += rules.upperValues[c].back();
  for (int sum = 0; sum <= highest; ++sum) {
    TScoreColumn column = EmptyColumn();
    // The bonus is asked for by sum alone, so one category can carry all of it.
    column[catOnes] = sum;
    rules.bonusAt.push_back(ColumnUpperBonus(column));
  }
  // Walks down while the next lower sum still earns the top bonus. If the bonus last changed at
  // 63, the cap would stop at 63, because bonusAt[62] differs.
  rules.upperCap = highest;
  while (rules.upperCap > 0 && rules.bonusAt[rules.upperCap - 1] == rules.bonusAt[highest]) --rules.upperCap;
  rules.bonusAt.resize(rules.upperCap + 1);
  return rules;
}

const TRules& GameRules() {
  static const TRules rules = ReadRules();
  return rules;
}

std::uint64_t RulesKey(const TRules& rules) {
  std::uint64_t hash = 14695981039346656037ull;
  // This is the 64-bit FNV-1a hash, taken byte by byte, so the order of the calls below is part of
  // the key.
  auto mix = [&hash](const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  };
  // Widening to 64 bits gives every number the same eight bytes, whatever its own type.
  auto mixInt = [&mix](std::int64_t v) { mix(&v, sizeof v); };
  mixInt(static_cast<std::int64_t>(kLayoutVersion));
  mixInt(rules.turns);
  mixInt(rules.rollsPerTurn);
  // The upper values are left out because they follow from these entries.
  mix(rules.entry.data(), sizeof rules.entry);
  for (const auto& row : rules.entersItself)
    for (bool b : row) mixInt(b);
  for (int g : rules.selfEntryGain) mixInt(g);
  for (TQuintaroCell cell : rules.chosenQuintaro) mixInt(static_cast<int>(cell));
  mixInt(rules.upperCap);
  for (int b : rules.bonusAt) mixInt(b);
  return hash;
}

}  // namespace strategy

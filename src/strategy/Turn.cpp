/*
 * Values one turn by working back from its end. Prepare() asks once for the worth of the states
 * the turn can lead to, ScoreNow() turns that into the best entry for each final roll, and
 * RollsBack() alternates between averaging over the next dice and picking the best keep until it
 * reaches the first roll. Solve() keeps the steps in between and Value() only the result. Both
 * leave the prepared state in the object, and Entries() and EntersItself() read it, so they answer
 * for the state solved last.
 */
#include "strategy/Turn.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace strategy {

namespace {
constexpr double kNone = -std::numeric_limits<double>::infinity();
}  // namespace

// An upper entry also gains whatever bonus it brings, taken as a difference so that a bonus
// already earned is not counted twice. If the bonus went from 0 at a sum of 60 to 35 at 63,
// entering 3 there would gain 38.
int EntryPoints(const TRules& rules, int category, int value, int upper) {
  if (category >= kUpperCount) return value;
  return value + rules.Bonus(upper + value) - rules.Bonus(upper);
}

TSheetState AfterEntry(const TRules& rules, const TSheetState& state, int category, int value) {
  TSheetState next = state;
  next.used |= 1u << category;
  --next.turnsLeft;
  // Sums past the cap are stored as the cap, so they share one state. EntryPoints() must therefore
  // be given the sum from before the entry, not the one kept here.
  if (category < kUpperCount) next.upper = std::min(state.upper + value, rules.upperCap);
  if (category == catQuintaro) next.cell = value > 0 ? TQuintaroCell::Scored : TQuintaroCell::Scratched;
  return next;
}

TTurn::TTurn(const TRules& rules, const TStateIndex& index) : rules_(rules), index_(index) {
  for (int c = 0; c < kCategoryCount; ++c)
    for (int r = 0; r < kRolls; ++r) entry_[c][r] = rules.entry[c][r];
  for (int c = 0; c < kUpperCount; ++c) {
    const std::vector<int>& values = rules.upperValues[c];
    if (values.size() > upperWorth_[c].size()) throw std::logic_error("too many upper values");
    for (int r = 0; r < kRolls; ++r) {
      // The slot is the position of the roll's entry among the category's possible values, so
      // Prepare() need value only those few instead of every roll. This relies on the list being
      // sorted and holding every value the category can enter.
      const auto at = std::lower_bound(values.begin(), values.end(), rules.entry[c][r]);
      upperSlot_[c][r] = static_cast<std::uint8_t>(at - values.begin());
    }
  }
}

void TTurn::Prepare(const TSheetState& state, const TValueOf& next) {
  state_ = state;
  openCount_ = 0;
  for (int c = 0; c < kCategoryCount; ++c)
    if (!(state.used >> c & 1u)) open_[openCount_++] = c;

  for (int i = 0; i < openCount_; ++i) {
    const int c = open_[i];
    if (c < kUpperCount) {
      const std::vector<int>& values = rules_.upperValues[c];
      for (std::size_t k = 0; k < values.size(); ++k)
        upperWorth_[c][k] = EntryPoints(rules_, c, values[k], state.upper) +
                            next(AfterEntry(rules_, state, c, values[k]));
    } else if (c == catQuintaro) {
      // What the player's own choice there leaves depends on what it enters.
      TSheetState scratched = AfterEntry(rules_, state, c, 0);
      // Both outcomes are valued here because the roll is not known yet; chosenQuintaro later
      // picks one of them for each roll.
      quintaroAfter_[static_cast<int>(TQuintaroCell::Scratched)] = next(scratched);
      scratched.cell = TQuintaroCell::Scored;
      quintaroAfter_[static_cast<int>(TQuintaroCell::Scored)] = next(scratched);
    } else {
      // The value entered in these categories does not change the state that follows, so 0 stands
      // for any of them and the points are added per roll.
      after_[c] = next(AfterEntry(rules_, state, c, 0));
    }
  }

  // Cleared first, so that a scratched Quintaro does not keep the self-entry of the state prepared
  // before. While it is null, selfWorth_ means nothing for the current state.
  selfEntry_ = nullptr;
  if (state.cell != TQuintaroCell::Scratched) {
    const int cell = static_cast<int>(state.cell);
    TSheetState self = state;
    self.used |= 1u << catQuintaro;
    self.cell = TQuintaroCell::Scored;
    // If Quintaro is already scored, the used categories stay as they were and just the turn is
    // spent, which is how a sheet comes to have fewer turns left than open categories.
    --self.turnsLeft;
    selfEntry_ = &rules_.entersItself[cell];
    selfWorth_ = rules_.selfEntryGain[cell] + next(self);
  }
}

void TTurn::ScoreNow(double* out) const {
  std::fill(out, out + kRolls, kNone);
  for (int i = 0; i < openCount_; ++i) {
    const int c = open_[i];
    if (c < kUpperCount) {
      const double* worth = upperWorth_[c].data();
      const std::uint8_t* slot = upperSlot_[c].data();
      for (int r = 0; r < kRolls; ++r) out[r] = std::max(out[r], worth[slot[r]]);
    } else if (c == catQuintaro) {
      for (int r = 0; r < kRolls; ++r)
        out[r] = std::max(out[r], entry_[c][r] + quintaroAfter_[static_cast<int>(rules_.chosenQuintaro[r])]);
    } else {
      const double base = after_[c];
      const double* points = entry_[c].data();
      for (int r = 0; r < kRolls; ++r) out[r] = std::max(out[r], points[r] + base);
    }
  }
}

double TTurn::RollsBack(const double* last, std::vector<std::array<double, kRolls>>* after,
                        std::vector<std::array<double, kKeeps>>* keeps) {
  return strategy::RollsBack(rules_, last, selfEntry_, selfWorth_, after, keeps);
}

double RollsBack(const TRules& rules, const double* last, const std::array<bool, kRolls>* selfEntry, double selfWorth,
                 std::vector<std::array<double, kRolls>>* after, std::vector<std::array<double, kKeeps>>* keeps) {
  const TKeeps& k = Keeps();
  std::array<double, kRolls> f;
  std::copy(last, last + kRolls, f.begin());
  // A roll that enters itself leaves no choice, so its worth replaces the best entry or keep even
  // where that would be worth more. The same is done after every earlier roll below.
  if (selfEntry)
    for (int r = 0; r < kRolls; ++r)
      if ((*selfEntry)[r]) f[r] = selfWorth;
  if (after) (*after)[rules.rollsPerTurn - 1] = f;

  std::array<double, kKeeps> keep, best;
  constexpr double kSixth = 1.0 / kFaces;
  for (int roll = rules.rollsPerTurn - 1; roll >= 1; --roll) {
    // A keep is worth the mean of itself with one more die of each face.
    std::copy(f.begin(), f.end(), keep.begin() + kFirstRoll);
    // Counting down matters: the keeps with one more die have higher indices and must be known
    // already, starting from the full rolls just copied in.
    for (int i = kFirstRoll - 1; i >= 0; --i) {
      const auto& plus = k.plus[i];
      keep[i] = (keep[plus[0]] + keep[plus[1]] + keep[plus[2]] + keep[plus[3]] + keep[plus[4]] + keep[plus[5]]) *
                kSixth;
    }
    if (keeps) (*keeps)[roll - 1] = keep;
    // The best keep within each set of dice, grown from the smaller ones.
    for (int i = 0; i < kKeeps; ++i) {
      double m = keep[i];
      const auto& minus = k.minus[i];
      // Looking one die down is enough, because each smaller set already carries the best of its
      // own subsets. For 3 3 5, the sets 3 3 and 3 5 bring in the single dice and the empty keep.
      for (int j = 0; j < k.minusCount[i]; ++j) m = std::max(m, best[minus[j]]);
      best[i] = m;
    }
    for (int r = 0; r < kRolls; ++r) f[r] = best[kFirstRoll + r];
    if (selfEntry)
      for (int r = 0; r < kRolls; ++r)
        if ((*selfEntry)[r]) f[r] = selfWorth;
    if (after) (*after)[roll - 1] = f;
  }
  double value = 0;
  for (int r = 0; r < kRolls; ++r) value += k.chance[r] * f[r];
  return value;
}

void TTurn::Solve(const TSheetState& state, const TValueOf& next, TTurnValues& out) {
  Prepare(state, next);
  ScoreNow(out.scoreNow.data());
  out.afterRoll.assign(rules_.rollsPerTurn, {});
  out.keep.assign(rules_.rollsPerTurn - 1, {});
  out.value = RollsBack(out.scoreNow.data(), &out.afterRoll, &out.keep);
}

double TTurn::Value(const TSheetState& state, const double* values) {
  Prepare(state, [this, values](const TSheetState& s) {
    const std::int64_t at = index_.Find(s);
    return at < 0 ? 0.0 : values[at];
  });
  std::array<double, kRolls> now;
  ScoreNow(now.data());
  return RollsBack(now.data(), nullptr, nullptr);
}

// Equal worths stay in category order because the sort is stable. Points are what the sheet gains
// now, while the sorting goes by worth, so the entry with the most points need not come first.
std::vector<TEntryChoice> TTurn::Entries(int roll) const {
  std::vector<TEntryChoice> choices;
  for (int i = 0; i < openCount_; ++i) {
    const int c = open_[i];
    TEntryChoice choice;
    choice.category = c;
    const int value = rules_.entry[c][roll];
    choice.points = EntryPoints(rules_, c, value, state_.upper);
    if (c < kUpperCount) choice.worth = upperWorth_[c][upperSlot_[c][roll]];
    else if (c == catQuintaro)
      choice.worth = entry_[c][roll] + quintaroAfter_[static_cast<int>(rules_.chosenQuintaro[roll])];
    else choice.worth = entry_[c][roll] + after_[c];
    choices.push_back(choice);
  }
  std::stable_sort(choices.begin(), choices.end(),
                   [](const TEntryChoice& a, const TEntryChoice& b) { return a.worth > b.worth; });
  return choices;
}

bool TTurn::EntersItself(int roll) const { return selfEntry_ && (*selfEntry_)[roll]; }

}  // namespace strategy

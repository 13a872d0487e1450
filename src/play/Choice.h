#pragma once
// Choosing a category: what the dice would score, whether a cell may be
// taken, and which questions stand between the click and the entry.
#include <cstdint>
#include <vector>

#include "play/Game.h"

namespace play {

constexpr int kFirstQuintaro = 50;
constexpr int kQuintaroBonus = 100;

// The hints of the current player's open categories, as the settled dice
// score them; a five of a kind is never hinted, it enters itself.
void EvaluateHints(TGame& game);
void ClearHints(TGame& game);

// The current player's entry in a category.
void EnterScore(TGame& game, std::uint8_t category, int value);

// A rolled five of a kind that enters itself: the category is open or
// already holds one. A scratched one stays scratched.
bool QuintaroEntersItself(const TGame& game);
// What it enters: 50 the first time, 100 more than the entry it replaces after that.
int QuintaroEntry(const TGame& game);

bool CanScore(const TGame& game, std::uint8_t category);

// The first open category of a column met going round the sheet from `from`,
// `step` at a time (the sheet wraps at both ends); -1 when none is open.
int NextOpenCategory(const TScoreColumn& column, int from, int step);

// The category under the keys' cursor for the player whose turn it is: the
// place that player left it, or the next open one after it once it has been
// entered; -1 when nothing is open. Each game starts it on the first.
int CategoryCursor(const TGame& game);
// The cursor moved `step` (1 down, -1 up) to the next open category; with no
// other open, the way round ends on its own.
void MoveCategoryCursor(TGame& game, int step);

enum class TQuestion : std::uint8_t {
  EarlyFinish,  // rolls are left: end the turn anyway?
  EnterZero,    // the dice score nothing here: enter 0?
};

// What a click on a category's cell leads to. Nothing at all unless Allowed;
// otherwise the select sound first when SelectSound, then each question in
// order; a No ends the click, and after the last Yes the Value is entered.
struct TCategoryChoice {
  bool Allowed = false;
  bool SelectSound = false;
  std::vector<TQuestion> Questions;
  int Value = 0;
};
TCategoryChoice ChooseCategory(const TGame& game, std::uint8_t category);

}  // namespace play

#pragma once
// A position written out for the command line:
//
//   SHEET/DICE/HOLDS/ROLLS
//
// SHEET is the thirteen entries in the sheet's order, separated by commas,
// "-" for an empty one; DICE the five dice as digits ("-" before the first
// roll); HOLDS five characters, "H" for a held die and "-" for one that
// rolls; ROLLS the rolls taken in this turn. For example, after a first
// roll of 3, 3, 5, 6 and 1 with nothing held and 9 in Threes:
//
//   -,-,9,-,-,-,-,-,-,-,-,-,-/33561/-----/1
#include <string>
#include <string_view>

#include "strategy/Position.h"

namespace strategy {

// Empty when the text is a position of a game under these rules, else why
// not; the turns taken come from the sheet itself.
std::string ParsePosition(const TRules& rules, std::string_view text, TPosition& position);

}  // namespace strategy

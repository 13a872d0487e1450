#pragma once
#include <array>
#include <cstdint>

#include "rules/Dice.h"

using TFaceCounts = std::array<int, 7>;  // index 1..6; index 0 unused

// The worth of five dice in a category. Pure: any die outside 1..6, or a
// category past the table, is worth nothing.
int ScoreDice(std::uint8_t Category, const TDice& Dice);

// Whether every face First..Last occurs at least once; an empty range is present.
bool FacesPresent(const TFaceCounts& Counts, int First, int Last);

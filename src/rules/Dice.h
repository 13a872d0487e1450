#pragma once
#include <array>
#include <cstdint>

// Five dice; a face is 1 to 6 once rolled, 0 before a die has ever been rolled.
using TDice = std::array<std::int32_t, 5>;

constexpr int kDiceCount = 5;

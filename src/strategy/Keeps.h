#pragma once
// The dice a turn can hold, as multisets: every roll of five dice and every
// part of one that a player may keep back. A turn's values live on these
// rather than on ordered dice, since the order of the dice never matters.
#include <array>
#include <cstdint>
#include <vector>

#include "rules/Dice.h"

namespace strategy {

constexpr int kFaces = 6;
constexpr int kRolls = 252;   // multisets of five dice
constexpr int kKeeps = 462;   // multisets of none to five dice
constexpr int kFirstRoll = kKeeps - kRolls;  // keeps are ordered by size: the rolls come last

using TCounts = std::array<std::uint8_t, kFaces + 1>;  // index 1..6

struct TKeeps {
  std::array<TCounts, kKeeps> counts{};
  std::array<std::uint8_t, kKeeps> size{};
  // The keep with one more die of face f (index f - 1); only below five dice.
  std::array<std::array<std::uint16_t, kFaces>, kKeeps> plus{};
  // The keeps with one die fewer, one per face present.
  std::array<std::array<std::uint16_t, kFaces>, kKeeps> minus{};
  std::array<std::uint8_t, kKeeps> minusCount{};
  // The chance of each roll of five fresh dice.
  std::array<double, kRolls> chance{};
  // Each roll as dice, in ascending order.
  std::array<TDice, kRolls> dice{};

  int Index(const TCounts& c) const;
};

const TKeeps& Keeps();

// The keep (or roll) of the given dice; the faces must be 1..6.
int KeepOf(const int* faces, int n);
inline int RollOf(const TDice& dice) { return KeepOf(dice.data(), kDiceCount) - kFirstRoll; }
// The keep of the dice a player holds.
int KeepOfHolds(const TDice& dice, const std::array<bool, kDiceCount>& held);

}  // namespace strategy

#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// Category indexes order every per-category array: sheet entries, hints and cells.
constexpr int kCategoryCount = 13;
constexpr int kUpperCount = 6;  // 0..5 upper section, 6..12 lower section

enum TCategory : std::uint8_t {
  catOnes,
  catTwos,
  catThrees,
  catFours,
  catFives,
  catSixes,
  catThreeOfKind,
  catFourOfKind,
  catFullHouse,
  catSmallStraight,
  catLargeStraight,
  catQuintaro,
  catChance
};

// Labels are shown on the sheet and quoted in the confirmation questions.
constexpr std::array<std::string_view, kCategoryCount> kCategoryLabels = {
    "Ones",           "Twos",       "Threes",         "Fours",          "Fives",    "Sixes", "Three of a Kind",
    "Four of a Kind", "Full House", "Small Straight", "Large Straight", "Quintaro", "Chance"};

constexpr std::array<std::string_view, kUpperCount> kUpperDescriptions = {
    "Count and add only ones",  "Count and add only twos",  "Count and add only threes",
    "Count and add only fours", "Count and add only fives", "Count and add only sixes"};

#pragma once
#include <array>
#include <cstdint>

#include "rules/Categories.h"

// -1 marks an empty entry or hint; 0 is a real (scratched) entry.
constexpr std::int32_t kEmpty = -1;
constexpr int kBonusThreshold = 63;
constexpr int kBonusValue = 35;

using TScoreColumn = std::array<std::int32_t, kCategoryCount>;

// Section sums count only entries above zero, so empty (-1) entries add nothing.
int ColumnUpperSum(const TScoreColumn& column);
int ColumnUpperBonus(const TScoreColumn& column);
int ColumnLowerSum(const TScoreColumn& column);
int ColumnGrandTotal(const TScoreColumn& column);
bool ColumnHasUpperEntry(const TScoreColumn& column);
bool ColumnHasLowerEntry(const TScoreColumn& column);

/*
 * Totals one score column by section, cells 0 to 5 and 6 to 12, afresh from the cells on each
 * call.
 */
#include "rules/Sheet.h"

#include <cassert>

namespace {
int PositiveSum(const TScoreColumn& column, int first, int last) {
  int sum = 0;
  for (int c = first; c <= last; ++c) {
    // A cell holds an entry (0 a scratch) or is empty; nothing else.
    assert(column[c] >= kEmpty);
    if (column[c] > 0) sum += column[c];
  }
  return sum;
}

// A scratch counts as entered: a range holding one 0 and otherwise -1 gives true, though its sum
// is 0.
bool AnyEntered(const TScoreColumn& column, int first, int last) {
  for (int c = first; c <= last; ++c)
    if (column[c] >= 0) return true;
  return false;
}
}  // namespace

int ColumnUpperSum(const TScoreColumn& column) { return PositiveSum(column, 0, kUpperCount - 1); }
// Three of each face make 3 * 21 = 63, which just earns the 35; 62 earns nothing.
int ColumnUpperBonus(const TScoreColumn& column) { return ColumnUpperSum(column) >= kBonusThreshold ? kBonusValue : 0; }
int ColumnLowerSum(const TScoreColumn& column) { return PositiveSum(column, kUpperCount, kCategoryCount - 1); }
// Neither section sum includes the bonus, so 63 upper and 100 lower make 63 + 35 + 100 = 198.
int ColumnGrandTotal(const TScoreColumn& column) {
  return ColumnUpperSum(column) + ColumnUpperBonus(column) + ColumnLowerSum(column);
}
bool ColumnHasUpperEntry(const TScoreColumn& column) { return AnyEntered(column, 0, kUpperCount - 1); }
bool ColumnHasLowerEntry(const TScoreColumn& column) { return AnyEntered(column, kUpperCount, kCategoryCount - 1); }

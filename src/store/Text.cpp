/*
 * Trims and shortens text by UTF-16 units, leaving the argument unchanged.
 */
#include "store/Text.h"

QString TrimBlanks(const QString& Text) {
  qsizetype first = 0;
  qsizetype last = Text.size();
  while (first < last && Text[first].unicode() <= 32) ++first;
  while (last > first && Text[last - 1].unicode() <= 32) --last;
  return Text.mid(first, last - first);
}

QString CutToUnits(const QString& Text, qsizetype MaxUnits) {
  if (Text.size() <= MaxUnits) return Text;
  qsizetype length = MaxUnits;
  // With MaxUnits 30 and a pair at indexes 29 and 30, 29 units remain.
  if (length > 0 && Text[length - 1].isHighSurrogate() && Text[length].isLowSurrogate()) --length;
  return Text.left(length);
}

#pragma once
#include <QString>

// Removes the leading and trailing characters whose code is 32 or less:
// blanks and control characters, not other Unicode spaces.
QString TrimBlanks(const QString& Text);

// The first MaxUnits UTF-16 units of Text, one fewer when the cut would split
// a surrogate pair: half a character would be corrupted text.
QString CutToUnits(const QString& Text, qsizetype MaxUnits);

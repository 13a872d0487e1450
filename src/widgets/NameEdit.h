#pragma once

class QLineEdit;

namespace widgets {

// Limits a name edit to `maxUnits` UTF-16 units. Qt's own length limit cuts
// an insertion at the limit, also between the two halves of a surrogate pair
// or between a letter and its marks; here an insertion that would pass the
// limit keeps only the whole characters of it that fit, and a half of a
// surrogate pair without its other half never stays in the edit.
void LimitNameEdit(QLineEdit* edit, int maxUnits);

}  // namespace widgets

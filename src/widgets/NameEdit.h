#pragma once

class QLineEdit;

namespace widgets {

// Confines a name edit to one line of printable text, whether typed, pasted
// or set: a line break becomes a space, any other control character is
// dropped, so that what the edit keeps is what it shows. And limits it to
// `maxUnits` UTF-16 units. Qt's own length limit cuts an insertion at the
// limit, also between the two halves of a surrogate pair or between a letter
// and its marks; here an insertion that would pass the limit keeps only the
// whole characters of it that fit, and a half of a surrogate pair without its
// other half never stays in the edit.
void ConfineNameEdit(QLineEdit* edit, int maxUnits);

}  // namespace widgets

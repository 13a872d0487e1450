#pragma once

class QLineEdit;

namespace widgets {

// Makes an edit's text cursor invisible; the edit keeps working otherwise.
void HideCaret(QLineEdit* edit);
// Whether HideCaret has taken the edit's caret away.
bool CaretHidden(const QLineEdit* edit);

}  // namespace widgets

// A name edit keeps one line of printable text, however the text comes in.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include "support/Fixture.h"
#include "widgets/NameEdit.h"

namespace {

class NameEdit : public QuintaroTest {};

enum class Way { Set, Insert, Paste };

struct OneLineCase {
  const char* what;
  Way way;
  QString given;
  QString kept;
  // An insertion starts at 2 and moves the cursor by what was kept: "x\r\ny" becomes the three
  // characters "x y", giving 5, and the 17 pasted ones give 19.
  int cursor;  // after an insertion into "ab|cd"; -1 when the text was set
};

TEST_F(NameEdit, KeepsOneLineOfPrintableTextWhereverTheCursorIs) {
  // The literals with \x1B and \x7F are split because a hex escape would swallow the C or D after
  // it as further digits. The NUL is added as a QChar, since it would end a plain C string.
  const std::vector<OneLineCase> cases = {
      {"a stored name with line breaks", Way::Set, "Ann\nLee\r\n", "Ann Lee ", -1},
      {"a lone carriage return", Way::Set, "Ann\rLee", "Ann Lee", -1},
      {"other breaks", Way::Set, QString::fromUtf16(u"a\u2028b\u2029c\u0085d\ve\ff"), "a b c d e f", -1},
      {"controls go", Way::Set,
       QString("A\tB\x1B"
               "C\x7F"
               "D") +
           QChar(0x9B) + QChar(u'\0') + "E",
       "ABCDE", -1},
      {"format characters stay", Way::Set, QString::fromUtf16(u"Zo\u200De"), QString::fromUtf16(u"Zo\u200De"), -1},
      {"inserted lines", Way::Insert, "x\r\ny", "abx ycd", 5},
      {"inserted controls", Way::Insert, QString("\a\x01") + QChar(u'\0'), "abcd", 2},
      {"pasted lines", Way::Paste, "Line1\nLine2\nLine3", "abLine1 Line2 Line3cd", 19},
  };
  for (const OneLineCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new edit for each case, so that no text or cursor position carries over.
    QLineEdit edit;
    widgets::ConfineNameEdit(&edit, 30);
    if (c.way == Way::Set) {
      edit.setText(c.given);
    } else {
      edit.setText("abcd");
      edit.setCursorPosition(2);
      if (c.way == Way::Insert) {
        edit.insert(c.given);
      } else {
        // Paste takes its text from the clipboard, so this replaces whatever was there.
        QApplication::clipboard()->setText(c.given);
        edit.paste();
      }
      EXPECT_EQ(edit.cursorPosition(), c.cursor);
    }
    EXPECT_EQ(edit.text(), c.kept);
    EXPECT_EQ(edit.displayText(), c.kept) << "what it keeps is what it shows";
  }
}

TEST_F(NameEdit, SpacesFromLineBreaksCountTowardsTheLimit) {
  QLineEdit edit;
  widgets::ConfineNameEdit(&edit, 10);
  // The break becomes one space, making 11 characters; the limit of 10 then drops the final 0.
  edit.insert("12345\r\n67890");
  EXPECT_EQ(edit.text(), "12345 6789");
}

}  // namespace

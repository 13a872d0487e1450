#include "widgets/NameEdit.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <algorithm>

namespace widgets {
namespace {

class TNameLimit : public QValidator {
 public:
  TNameLimit(QLineEdit* edit, int maxUnits) : QValidator(edit), FLimit(maxUnits), FLast(edit->text()) {}

  // Qt asks after every change, with the text as it would become; what is
  // given back is what the edit keeps. The text before is remembered, so
  // that the insertion is known and no character already there is touched.
  State validate(QString& input, int& pos) const override {
    KeepOneLineOfText(input, pos);
    DropUnpairedHalves(input, pos);
    if (input.size() > FLimit) KeepWholeCharactersThatFit(input, pos);
    FLast = input;
    return Acceptable;
  }

 private:
  // A name is one line of text: a line break, pasted or stored, becomes a
  // space, as a single-line edit takes pasted lines (one space for a CR LF
  // pair); every other control character goes, since no font draws it and a
  // caption would break or show an empty box.
  static void KeepOneLineOfText(QString& input, int& pos) {
    const auto unprintable = [](QChar c) { return IsControl(c.unicode()) || IsLineBreak(c.unicode()); };
    if (std::none_of(input.cbegin(), input.cend(), unprintable)) return;
    QString line;
    line.reserve(input.size());
    int linePos = -1;
    for (qsizetype i = 0; i < input.size(); ++i) {
      if (i == pos) linePos = static_cast<int>(line.size());
      const char16_t unit = input[i].unicode();
      if (unit == u'\n' && i > 0 && input[i - 1] == u'\r') continue;
      if (IsLineBreak(unit)) line += u' ';
      else if (!IsControl(unit)) line += input[i];
    }
    if (linePos < 0) linePos = static_cast<int>(line.size());
    input = line;
    pos = linePos;
  }

  static bool IsLineBreak(char16_t unit) {
    return unit == u'\n' || unit == u'\r' || unit == u'\v' || unit == u'\f' || unit == 0x85 || unit == 0x2028 ||
           unit == 0x2029;
  }

  static bool IsControl(char16_t unit) { return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F); }

  static void DropUnpairedHalves(QString& input, int& pos) {
    for (qsizetype i = 0; i < input.size();) {
      if (input[i].isHighSurrogate() && i + 1 < input.size() && input[i + 1].isLowSurrogate()) {
        i += 2;
      } else if (input[i].isSurrogate()) {
        input.remove(i, 1);
        if (pos > i) --pos;
      } else {
        ++i;
      }
    }
  }

  void KeepWholeCharactersThatFit(QString& input, int& pos) const {
    // The insertion is what lies between the text's unchanged beginning and end.
    const qsizetype common = std::min(FLast.size(), input.size());
    qsizetype start = 0;
    while (start < common && FLast[start] == input[start]) ++start;
    qsizetype tail = 0;
    while (tail < common - start && FLast[FLast.size() - 1 - tail] == input[input.size() - 1 - tail]) ++tail;
    const qsizetype end = input.size() - tail;

    // Whole characters go from the insertion's end until the rest fits.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, input);
    qsizetype cut = end;
    while (input.size() - (end - cut) > FLimit && cut > start) {
      characters.setPosition(cut);
      cut = std::max<qsizetype>(characters.toPreviousBoundary(), start);
    }
    input.remove(cut, end - cut);
    pos = static_cast<int>(cut);
    // A text over the limit before the insertion (none that this edit let
    // in) is cut on a character's boundary too.
    if (input.size() > FLimit) {
      QTextBoundaryFinder whole(QTextBoundaryFinder::Grapheme, input);
      whole.setPosition(FLimit);
      if (!whole.isAtBoundary()) whole.toPreviousBoundary();
      input.truncate(std::max<qsizetype>(whole.position(), 0));
      pos = std::min(pos, static_cast<int>(input.size()));
    }
  }

  const int FLimit;
  mutable QString FLast;
};

}  // namespace

void ConfineNameEdit(QLineEdit* edit, int maxUnits) {
  // The validator keeps to the limit; Qt's own would cut first.
  edit->setMaxLength(32767);
  edit->setValidator(new TNameLimit(edit, maxUnits));
}

}  // namespace widgets

#include "widgets/Names.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTextBoundaryFinder>

#include "widgets/Dialogs.h"

namespace widgets {
namespace {

const QString kEllipsis = QStringLiteral("\u2026");

// A name in a right-to-left script is set apart from the caption around it,
// so that the caption keeps its own reading order ("…'s Score 187" after
// the name) and the name its own; in a right-to-left window every name is,
// so that "Ann 2" does not read "2 Ann" there.
bool ReadsRightToLeft(const QString& name) {
  for (const QChar c : name)
    if (c.direction() == QChar::DirR || c.direction() == QChar::DirAL) return true;
  return false;
}

QString Isolated(const QString& name) {
  return QChar(0x2068) + name + QChar(0x2069);  // first strong isolate ... pop directional isolate
}

QString LastLine(const QString& text) { return text.mid(text.lastIndexOf(QLatin1Char('\n')) + 1); }
QString FirstLine(const QString& text) { return text.left(text.indexOf(QLatin1Char('\n'))); }

}  // namespace

QString ElideName(const QString& name, const QFontMetrics& metrics, int room) {
  if (metrics.horizontalAdvance(name) <= room) return name;
  // The longest beginning that ends on a character's boundary and fits.
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
  QString fitting;
  for (qsizetype end = characters.toNextBoundary(); end > 0 && end < name.size(); end = characters.toNextBoundary()) {
    const QString candidate = name.left(end) + kEllipsis;
    if (metrics.horizontalAdvance(candidate) > room) break;
    fitting = candidate;
  }
  return fitting.isEmpty() ? kEllipsis : fitting;
}

TNamedText PlaceName(const QString& pattern, const QString& name) {
  qsizetype at = -1;
  qsizetype markerLength = 0;
  int lowest = 100;
  for (qsizetype i = 0; i + 1 < pattern.size(); ++i) {
    if (pattern[i] != QLatin1Char('%') || !pattern[i + 1].isDigit()) continue;
    qsizetype end = i + 1;
    int number = 0;
    while (end < pattern.size() && pattern[end].isDigit() && end - i <= 2)
      number = number * 10 + pattern[end++].digitValue();
    if (number >= 1 && number < lowest) {
      lowest = number;
      at = i;
      markerLength = end - i;
    }
  }
  if (at < 0) return {pattern + name, pattern.size(), name.size()};
  return {pattern.left(at) + name + pattern.mid(at + markerLength), at, name.size()};
}

void SetNameCaption(QLabel* label, const QString& text, qsizetype nameStart, qsizetype nameLength) {
  const QString before = DisplayText(text.left(nameStart));
  const QString name = text.mid(nameStart, nameLength);
  const QString after = DisplayText(text.mid(nameStart + nameLength));
  const QFontMetrics metrics(label->font());
  const int width = label->contentsRect().width();
  const QString lineBefore = LastLine(before);
  const QString lineAfter = FirstLine(after);

  const bool isolate = ReadsRightToLeft(name) || label->isRightToLeft();
  auto inLine = [&](const QString& shownName) { return isolate ? Isolated(shownName) : shownName; };

  QString shown = name;
  // What the rest of the line takes is measured with the name in place, as
  // the line is shaped as a whole.
  for (int room = width - metrics.horizontalAdvance(lineBefore + lineAfter); room > 0; room -= 2) {
    shown = ElideName(name, metrics, room);
    if (metrics.horizontalAdvance(lineBefore + inLine(shown) + lineAfter) <= width) break;
  }
  label->setTextFormat(Qt::PlainText);
  label->setText(before + inLine(shown) + after);
  const bool shortened = shown != name;
  label->setToolTip(shortened ? DisplayText(text) : QString());
  label->setAccessibleName(shortened ? DisplayText(text) : QString());
}

}  // namespace widgets

#include "widgets/WrappedLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

namespace widgets {

TWrappedLabel::TWrappedLabel(QWidget* parent) : TLinedLabel(parent) { setWordWrap(true); }

QStringList TWrappedLabel::WrapLines(const QFont& font, const QString& text, int width) {
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
  }
  return lines;
}

void TWrappedLabel::paintEvent(QPaintEvent* event) {
  if (LinePitch() <= 0) {
    QLabel::paintEvent(event);
    return;
  }
  // A face taller than the one the pitch was taken from reaches past each
  // line's box: its ink is drawn whole rather than cut there.
  PaintLines(WrapLines(font(), text(), contentsRect().width()), Qt::TextDontClip);
}

}  // namespace widgets

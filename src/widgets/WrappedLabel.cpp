#include "widgets/WrappedLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

namespace widgets {

TWrappedLabel::TWrappedLabel(QWidget* parent) : QLabel(parent) { setWordWrap(true); }

void TWrappedLabel::SetLinePitch(int pitch) {
  FLinePitch = pitch;
  update();
}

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
  if (FLinePitch <= 0) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  const QRect box = contentsRect();
  const QStringList lines = WrapLines(font(), text(), box.width());
  const int height = int(lines.size()) * FLinePitch;
  int top = box.top();
  if (alignment() & Qt::AlignVCenter) top += (box.height() - height) / 2;
  else if (alignment() & Qt::AlignBottom) top += box.height() - height;
  const int horizontal = int(alignment() & Qt::AlignHorizontal_Mask);
  for (int i = 0; i < lines.size(); ++i)
    painter.drawText(QRect(box.left(), top + i * FLinePitch, box.width(), FLinePitch),
                     horizontal | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, lines[i]);
}

}  // namespace widgets

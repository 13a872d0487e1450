#include "widgets/TextFit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include "widgets/Mirror.h"
#include "widgets/WrappedLabel.h"

namespace widgets {
namespace {

const char* const kTextRoom = "quintaroTextRoom";
const char* const kRoomAbove = "quintaroRoomAbove";
const char* const kDesignedSize = "quintaroDesignedPixelSize";

// The size the layout gave, kept before the first fitting.
void KeepDesignedSize(QWidget* widget) {
  if (!widget->property(kDesignedSize).isValid()) widget->setProperty(kDesignedSize, widget->font().pixelSize());
}
constexpr int kNarrowest = 80;  // per cent of the face's own width
constexpr int kSmallest = 7;    // pixels: below this no text is readable

int WidestLine(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// Condensed, then smaller, until `fits` says so; at the smallest it stops.
QFont Fit(const QFont& font, const std::function<bool(const QFont&)>& fits) {
  if (fits(font)) return font;
  QFont fitted = font;
  for (int stretch = 95; stretch >= kNarrowest; stretch -= 5) {
    fitted.setStretch(stretch);
    if (fits(fitted)) return fitted;
  }
  for (int size = font.pixelSize() - 1; size >= kSmallest; --size) {
    fitted.setPixelSize(size);
    if (fits(fitted)) return fitted;
  }
  return fitted;
}

QString Caption(const QAbstractButton* button) {
  QString text = button->text();
  return text.remove(QLatin1Char('&'));  // the mnemonics' marks take no room
}

// Marks over capitals (Ö, Ü, Å) can stand above the line the face declares;
// a one-line box at the top then reaches up to them, its text staying where
// it was, so that no mark is cut off and no text moves.
void ReachUpToMarks(QLabel* label, const QRectF& ink, qreal baseline) {
  if (!label->property(kRoomAbove).toBool() || label->property(kRoomAbove).toInt() > 1) return;
  const int above = int(std::ceil(-ink.top() - baseline));
  if (above <= 0) return;
  label->setProperty(kRoomAbove, 1 + above);  // once: a label is fitted again with each new text
  const QMargins margins = label->contentsMargins();
  label->setContentsMargins(margins.left(), margins.top() + above, margins.right(), margins.bottom());
  label->setGeometry(label->x(), label->y() - above, label->width(), label->height() + above);
}

// The baseline of a one-line text as Qt lays it out: as low as the tallest
// face on the line puts it.
qreal LineBaseline(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(1 << 20);
  const qreal baseline = line.ascent();
  layout.endLayout();
  return baseline;
}

// How far below the baseline the letters of the faces that stand in for the
// label's own (Arabic, Hebrew, Han) reach: the label's face alone does not
// know their shapes.
qreal StandInFeet(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(1 << 20);
  layout.endLayout();
  qreal feet = 0;
  for (const QGlyphRun& run : line.glyphRuns()) {
    const QRawFont face = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
      feet = std::max(feet, positions[i].y() - line.ascent() + face.boundingRect(glyphs[i]).bottom());
  }
  return feet;
}

// A one-line box at the top was measured for the layout face's letters; a
// face that stands in for another script (Chinese, Japanese) sets its
// letters lower, and their feet would be cut off. The box grows down to
// them rather than the text shrinking, so every heading keeps its size.
void GiveLettersTheirHeight(QLabel* label) {
  const QString text = label->text();
  if (!(label->alignment() & Qt::AlignTop) || text.contains(QLatin1Char('\n'))) return;
  const qreal baseline = LineBaseline(text, label->font());
  const QRectF ink = QFontMetricsF(label->font()).tightBoundingRect(text);
  const qreal feet = std::max({0.0, ink.bottom(), StandInFeet(text, label->font())});
  const int needed = int(std::ceil(baseline + feet)) + 1;
  const int frame = label->height() - label->contentsRect().height();
  if (needed + frame > label->height()) label->resize(label->width(), needed + frame);
  ReachUpToMarks(label, ink, baseline);
}

void FitLabel(QLabel* label) {
  if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return;
  KeepDesignedSize(label);
  const QString text = label->text();
  const QVariant room = label->property(kTextRoom);
  if (room.isValid()) {
    label->setFont(FitFontToWidth(label->font(), text, room.toInt()));
    // A label grows away from the edge its text is aligned on: a
    // right-aligned one to its left, and in a mirrored window the other way.
    const int right = label->geometry().right();
    label->adjustSize();
    if (bool(label->alignment() & Qt::AlignRight) != IsMirrored(label))
      label->move(right - label->width() + 1, label->y());
    // Sized to the label's own face: a stand-in's letters may reach lower.
    GiveLettersTheirHeight(label);
    return;
  }
  const QRect box = label->contentsRect();
  if (!label->wordWrap()) {
    label->setFont(FitFontToWidth(label->font(), text, box.width()));
    GiveLettersTheirHeight(label);
    return;
  }
  if (auto* wrapped = qobject_cast<TWrappedLabel*>(label); wrapped && wrapped->LinePitch() > 0) {
    // Its lines at the layout face's pitch: the stand-in's own line spacing
    // does not count, so the text wraps, or condenses a little, before it
    // is made smaller.
    label->setFont(Fit(label->font(), [&](const QFont& font) {
      const QStringList lines = TWrappedLabel::WrapLines(font, text, box.width());
      return WidestLine(QFontMetrics(font), lines.join(QLatin1Char('\n'))) <= box.width() &&
             int(lines.size()) * wrapped->LinePitch() <= box.height();
    }));
    return;
  }
  // Word-wrapped: every word on a line of its own at the most, and all lines
  // within the box's height. A text that stays on one line at the top of its
  // box needs only its letters to fit there, not the whole line spacing of a
  // face that sets its lines further apart than the one the box was made for.
  label->setFont(Fit(label->font(), [&](const QFont& font) {
    const QFontMetrics metrics(font);
    if ((label->alignment() & Qt::AlignTop) && !text.contains(QLatin1Char('\n')) &&
        metrics.horizontalAdvance(text) <= box.width())
      return metrics.ascent() + std::max(0, metrics.tightBoundingRect(text).bottom()) <= box.height();
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, box.width(), 10000), int(label->alignment()) | Qt::TextWordWrap, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
  }));
}

// The room a button's style leaves its caption.
int CaptionRoom(QAbstractButton* button) {
  QStyle* style = button->style();
  if (qobject_cast<QRadioButton*>(button))
    return button->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) -
           style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
  return button->width() - 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) -
         2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
}

}  // namespace

QFont FitFontToWidth(const QFont& font, const QString& text, int width) {
  return Fit(font, [&](const QFont& f) { return WidestLine(QFontMetrics(f), text) <= width; });
}

void SetTextRoom(QLabel* label, int width) { label->setProperty(kTextRoom, width); }

void GiveRoomAbove(QLabel* label) {
  if (!label->property(kRoomAbove).isValid()) label->setProperty(kRoomAbove, 1);
}

int DesignedPixelSize(const QWidget* widget) {
  const QVariant designed = widget->property(kDesignedSize);
  return designed.isValid() ? designed.toInt() : widget->font().pixelSize();
}

void FitTexts(QWidget* window) {
  for (QLabel* label : window->findChildren<QLabel*>()) FitLabel(label);
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QRadioButton*>(button)) continue;
    if (button->text().isEmpty()) continue;
    KeepDesignedSize(button);
    button->setFont(FitFontToWidth(button->font(), Caption(button), CaptionRoom(button)));
  }
  for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
    // The title sits inside the frame, a little in from either side.
    QFont title = FitFontToWidth(group->font(), group->title(), group->width() - 16);
    if (title != group->font()) {
      // The group box's font is also its children's: only the title is fitted.
      for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->testAttribute(Qt::WA_SetFont)) child->setFont(group->font());
      group->setFont(title);
    }
  }
}

}  // namespace widgets

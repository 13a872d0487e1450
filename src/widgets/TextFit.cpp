#include "widgets/TextFit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <functional>

namespace widgets {
namespace {

const char* const kTextRoom = "quintaroTextRoom";
constexpr int kNarrowest = 80;   // per cent of the face's own width
constexpr int kSmallest = 7;     // pixels: below this no text is readable

int WidestLine(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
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

void FitLabel(QLabel* label) {
  if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return;
  const QString text = label->text();
  const QVariant room = label->property(kTextRoom);
  if (room.isValid()) {
    label->setFont(FitFontToWidth(label->font(), text, room.toInt()));
    label->adjustSize();
    return;
  }
  const QRect box = label->contentsRect();
  if (!label->wordWrap()) {
    label->setFont(FitFontToWidth(label->font(), text, box.width()));
    return;
  }
  // Word-wrapped: every word on a line of its own at the most, and all lines
  // within the box's height.
  label->setFont(Fit(label->font(), [&](const QFont& font) {
    const QFontMetrics metrics(font);
    const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 10000),
                                              int(label->alignment()) | Qt::TextWordWrap, text);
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

void FitTexts(QWidget* window) {
  for (QLabel* label : window->findChildren<QLabel*>()) FitLabel(label);
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QRadioButton*>(button)) continue;
    if (button->text().isEmpty()) continue;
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

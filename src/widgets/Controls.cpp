/*
 * Paints and drives small widgets: a stretched picture, a captioned panel, a group box, a filled
 * rectangle, a toggle button and labels. The widgets that draw themselves work from stored fields,
 * font and palette on each paint event, and setters such as SetPicture and SetLinePitch store a
 * value and ask for a repaint. Label text goes in through SetCaption, which makes it plain and its
 * line breaks "\n"; TLinedLabel counts on that when it splits its text into lines.
 */
#include "widgets/Controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "widgets/Dialogs.h"
#include "widgets/Names.h"

namespace widgets {

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QPixmap& picture) {
  FPicture = picture;
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  if (FPicture.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The picture fills the whole box, so its proportions change with the box's.
  painter.drawPixmap(rect(), FPicture);
}

// A press of another button while the left one is held clears the flag, so that left release is no
// click.
void TImage::mousePressEvent(QMouseEvent* event) { FPressed = event->button() == Qt::LeftButton; }

void TImage::mouseReleaseEvent(QMouseEvent* event) {
  const bool wasPressed = FPressed;
  // Cleared on each release, also one outside the box, so that an old press can't pair with a
  // later release.
  FPressed = false;
  if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT clicked();
}

TPanel::TPanel(QWidget* parent, const QColor& color) : QFrame(parent) {
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
  SetColor(color);
}

void TPanel::SetColor(const QColor& color) {
  QPalette pal = palette();
  // An invalid colour, the constructor's default, means the palette's button face.
  pal.setColor(QPalette::Window, color.isValid() ? color : pal.color(QPalette::Button));
  setPalette(pal);
}

QLabel* TPanel::CaptionLabel() {
  if (!FCaption) {
    FCaption = new QLabel(this);
    FCaption->setAlignment(Qt::AlignCenter);
    // Sized here because resizeEvent passes over a caption that doesn't exist yet.
    FCaption->setGeometry(rect());
    FCaption->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  return FCaption;
}

void TPanel::SetCaption(const QString& caption) { widgets::SetCaption(CaptionLabel(), caption); }

void TPanel::SetNameCaption(const QString& caption, qsizetype nameStart, qsizetype nameLength) {
  widgets::SetNameCaption(CaptionLabel(), caption, nameStart, nameLength);
  // The caption lets the mouse through to the panel, which shows the tooltip.
  setToolTip(FCaption->toolTip());
}

// Gives back the label's text, so a "\r" handed to SetCaption returns as "\n".
QString TPanel::Caption() const { return FCaption ? FCaption->text() : QString(); }

void TPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  if (FCaption) FCaption->setGeometry(rect());
}

TGroupBox::TGroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
  setAutoFillBackground(false);
}

int TGroupBox::FrameTop() const { return QFontMetrics(font()).height() / 2; }

// The order matters: the face covers the old picture, the frame goes over it, then the caption's
// patch cuts the frame's line before the text is drawn there.
void TGroupBox::paintEvent(QPaintEvent*) {
  constexpr int kCaptionLeft = 8;
  QPainter painter(this);
  const QColor face = palette().color(QPalette::Button);
  painter.fillRect(rect(), face);
  // The themed frame: a light grey line all round, one pixel wide.
  const int top = FrameTop();
  painter.setPen(QColor(220, 220, 220));
  // A one-pixel pen draws one pixel beyond the rectangle's size. In a 100 by 50 box with top 7,
  // the 99 by 42 rectangle draws columns 0 to 99 and rows 7 to 49.
  painter.drawRect(QRect(0, top, width() - 1, height() - 1 - top));
  if (title().isEmpty()) return;
  const QFontMetrics metrics(font());
  // In a right-to-left layout the caption's box is mirrored to the right end. A long title is cut
  // to leave 8 pixels on either side: at most 84 in a box 100 wide.
  const QRect caption = QStyle::visualRect(
      layoutDirection(), rect(),
      QRect(kCaptionLeft, 0, std::min(metrics.horizontalAdvance(title()), width() - 2 * kCaptionLeft), metrics.height()));
  painter.fillRect(caption, face);
  painter.setFont(font());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextHideMnemonic, title());
}

TShape::TShape(QWidget* parent, const QColor& fill, const QColor& outline)
    : QWidget(parent), FFill(fill), FOutline(outline) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), FFill);
  painter.setPen(FOutline);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

TSpeedButton::TSpeedButton(QWidget* parent) : QPushButton(parent) {
  setCheckable(true);
  setFocusPolicy(Qt::NoFocus);  // speed buttons never take the focus
}

// Unlike click(), this reaches the handlers even while the button is disabled.
void TSpeedButton::Click() { Q_EMIT clicked(isChecked()); }

void SetColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  QPalette pal = widget->palette();
  // Without a colour group this sets active, inactive and disabled alike, so a label coloured this
  // way doesn't grey out when disabled.
  pal.setColor(role, color);
  widget->setPalette(pal);
}

void SetupLabel(QLabel* label, const QString& text, const QRect& box, const QFont& font, const QColor& color,
                Qt::Alignment align) {
  SetCaption(label, text);
  label->setGeometry(box);
  label->setFont(font);
  label->setAlignment(align);
  if (color.isValid()) SetColor(label, QPalette::WindowText, color);
}

void SetCaption(QLabel* label, const QString& text) {
  // Set before the text, since a label's default format guesses whether text is markup.
  label->setTextFormat(Qt::PlainText);
  label->setText(DisplayText(text));
}

TLinedLabel::TLinedLabel(QWidget* parent) : QLabel(parent) {}

void TLinedLabel::SetLinePitch(int pitch) {
  FLinePitch = pitch;
  update();
}

void TLinedLabel::paintEvent(QPaintEvent* event) {
  if (FLinePitch <= 0) {
    QLabel::paintEvent(event);
    return;
  }
  // Empty lines are kept and take a full pitch each.
  PaintLines(text().split(QLatin1Char('\n')), 0);
}

void TLinedLabel::PaintLines(const QStringList& lines, int flags) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  const QRect box = contentsRect();
  // Three lines at pitch 16 make 48; centred in a box 100 high they start 26 below its top, at 26,
  // 42 and 58. Lines taller than the box in total start above it.
  const int height = int(lines.size()) * FLinePitch;
  int top = box.top();
  if (alignment() & Qt::AlignVCenter) top += (box.height() - height) / 2;
  else if (alignment() & Qt::AlignBottom) top += box.height() - height;
  // The box is the window's to place, left or right; the text reads in its
  // own direction: an English line in a mirrored window keeps "63 or higher".
  const int horizontal =
      int(QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask) | Qt::AlignAbsolute;
  const int direction = text().isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
  for (int i = 0; i < lines.size(); ++i)
    painter.drawText(QRect(box.left(), top + i * FLinePitch, box.width(), FLinePitch),
                     horizontal | direction | Qt::AlignVCenter | Qt::TextSingleLine | flags, lines[i]);
}

TClickLabel::TClickLabel(QWidget* parent) : QLabel(parent) {}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  // The label is still used after the signal, so a handler must not delete it directly.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT clicked();
  QLabel::mouseReleaseEvent(event);
}

}  // namespace widgets

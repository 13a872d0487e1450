/*
 * Places the word by fractions of the picture's side, so the same numbers serve any size, and
 * paints it as an outline. RollPictureWithWord paints on the wordless picture at full size and
 * scales down afterwards.
 */
#include "media/RollWord.h"

#include <QColor>
#include <QPainter>

#include "media/Lettering.h"

namespace media {

QRectF RollButtonFace(double side, bool pressed) {
  // Pushed in, the button moves down and right by the depth of its shadow.
  const QPointF press = pressed ? QPointF(side * 0.018, side * 0.03) : QPointF();
  // For side 100 the face starts at (4, 3.5) and is 88 wide; pressed, it starts at (5.8, 6.5).
  return QRectF(side * 0.04, side * 0.035, side * 0.88, side * 0.88).translated(press);
}

QRectF RollWordBox(double side, bool pressed) {
  const QRectF button = RollButtonFace(side, pressed);
  // The contents shrink a little with the button when it is pushed.
  const double k = pressed ? 0.97 : 1.0;
  const QPointF c = button.center();
  auto at = [&](double x, double y) {
    // Fractions are taken from the centre so that k shrinks towards it: x 0.14 lies 0.36 of the
    // width to the left, pressed about 0.349.
    return c + QPointF((x - 0.5) * button.width() * k, (y - 0.5) * button.height() * k);
  };
  return QRectF(at(0.14, 0.6), at(0.86, 0.86));
}

void PaintRollWord(QPainter& painter, double side, bool pressed, const QString& word) {
  const QPainterPath letters = Wordmark(word, RollWordBox(side, pressed), 0.0);
  // The shadow goes first, so the letters cover all but its offset, wider edge.
  FillHeavy(painter, letters.translated(side * 0.006, side * 0.012), QColor(70, 0, 0, 160), side * 0.018);
  FillHeavy(painter, letters, pressed ? QColor(236, 226, 226) : QColor(Qt::white), side * 0.012);
}

QImage RollPictureWithWord(const QString& word, bool pressed, const QSize& box) {
  QImage picture(pressed ? kBlankRollPressedPicture : kBlankRollPicture);
  if (picture.isNull()) return QImage();
  picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  {
    // The painter's scope ends before the picture is scaled or returned, so painting on it is
    // finished by then.
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintRollWord(painter, picture.width(), pressed, word);
  }
  if (box.isValid() && (picture.width() > box.width() || picture.height() > box.height()))
    picture = picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return picture;
}

}  // namespace media

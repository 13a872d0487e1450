#include "Icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>

#include "Dice.h"
#include "Paint.h"

namespace icon {
namespace {

// Below this the letters of the title would be a few pixels high and blur
// into a bar; the die alone carries the icon there.
constexpr int kWordFrom = 128;
// Below this the shaded die's rim and pip shadows turn to mud: a flat die
// drawn on whole pixels reads better.
constexpr int kShadedFrom = 48;
// The die leans as the title rises.
constexpr double kLean = 9.0;

const QColor kPipColor(24, 20, 22);

void RedGround(QPainter& painter, int size) {
  // A pixel of margin from 32 px up, as the theme's other icons have; the
  // smallest sizes need every pixel.
  const double margin = size >= 32 ? size / 32.0 : 0.0;
  const QRectF square(margin, margin, size - 2 * margin, size - 2 * margin);
  QRadialGradient red(square.center() - QPointF(0, size * 0.18), size * 0.75);
  red.setColorAt(0.0, QColor(234, 48, 42));
  red.setColorAt(1.0, QColor(150, 12, 16));
  QPainterPath rounded;
  rounded.addRoundedRect(square, size * 0.18, size * 0.18);
  painter.fillPath(rounded, red);
}

// Where a pip's centre falls so that a pip of `diameter` whole pixels covers
// whole pixels: on a pixel corner for an even diameter, a pixel centre for
// an odd one.
double Snap(double at, int diameter) { return diameter % 2 == 0 ? std::round(at) : std::floor(at) + 0.5; }

// The five on a plain white die whose edges and pips lie on the pixel grid.
void FlatDie(QPainter& painter, const QRect& body) {
  const int d = body.width();
  painter.setPen(Qt::NoPen);
  // A dark lip below and to the right lifts the die off the red.
  painter.setBrush(QColor(90, 0, 4));
  painter.drawRoundedRect(QRectF(body.translated(1, 1)), d * 0.2, d * 0.2);
  painter.setBrush(QColor(255, 253, 248));
  painter.drawRoundedRect(QRectF(body), d * 0.2, d * 0.2);
  // Three quarters of the distance between pip centres, so that at least a
  // pixel of white always parts two pips.
  const int pip = std::max(2, static_cast<int>(d * 0.25 * 0.75));
  painter.setBrush(kPipColor);
  for (QPointF f :
       {QPointF(0.25, 0.25), QPointF(0.75, 0.25), QPointF(0.5, 0.5), QPointF(0.25, 0.75), QPointF(0.75, 0.75)}) {
    const QPointF centre(Snap(body.left() + f.x() * d, pip), Snap(body.top() + f.y() * d, pip));
    painter.drawEllipse(centre, pip / 2.0, pip / 2.0);
  }
}

// The game's own die, leaning, with a soft shadow on the red.
void ShadedDie(QImage& image, QPointF centre, double side) {
  QTransform lean;
  lean.translate(centre.x(), centre.y());
  lean.rotate(-kLean);
  const QRectF body(-side / 2, -side / 2, side, side);
  QPainterPath outline;
  outline.addRoundedRect(body, side * 0.16, side * 0.16);
  paint::DropShadow(image, lean.map(outline), QPointF(side * 0.04, side * 0.07), side * 0.06, QColor(60, 0, 0, 150));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setTransform(lean);
  dice::PaintDie(painter, body, 5);
}

void Title(QImage& image, const QRectF& box) {
  const QPainterPath word = paint::Wordmark(QStringLiteral("Quintaro"), box, kLean);
  // Light enough that the dot of the i stays apart from its stem at 128 px.
  const double weight = image.width() * 0.004;
  QPainter painter(&image);
  paint::FillHeavy(painter, word.translated(image.width() * 0.008, image.width() * 0.012), QColor(80, 0, 0, 150),
                   weight);
  paint::FillHeavy(painter, word, Qt::white, weight);
}

}  // namespace

QImage Draw(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    RedGround(painter, size);
    if (size < kShadedFrom) {
      // Even margins on both sides, so that the centre pip sits in the middle.
      int side = static_cast<int>(std::lround(size * 0.72));
      if ((size - side) % 2) ++side;
      const int at = (size - side) / 2;
      FlatDie(painter, QRect(at, at - (size >= 24 ? 1 : 0), side, side));
    }
  }
  if (size >= kWordFrom) {
    ShadedDie(image, QPointF(size * 0.5, size * 0.36), size * 0.42);
    Title(image, QRectF(size * 0.08, size * 0.64, size * 0.84, size * 0.26));
  } else if (size >= kShadedFrom) {
    ShadedDie(image, QPointF(size * 0.5, size * 0.48), size * 0.6);
  }
  return image;
}

}  // namespace icon

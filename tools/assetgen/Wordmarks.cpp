/*
 * Paints the title on a white and on a red ground. Each picture builds one outline of the word and
 * uses it for both shadow and letters, so the two line up. The painter is closed while the shadow
 * is worked into the image, and reopening it for the letters resets its settings.
 */
#include "Wordmarks.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "Dice.h"
#include "Paint.h"
#include "Synth.h"

namespace wordmarks {
namespace {

const QString kTitle = QStringLiteral("Quintaro");
constexpr double kRise = 9.0;  // degrees the title climbs from left to right

void RedGround(QPainter& painter, const QRectF& area) {
  // The glow is centred above the middle. In the 649 x 272 picture even the bottom corners lie
  // only about 81% along the gradient, short of the darkest red.
  QRadialGradient red(area.center() - QPointF(0, area.height() * 0.15), area.width() * 0.7);
  red.setColorAt(0.0, QColor(232, 44, 40));
  red.setColorAt(1.0, QColor(158, 14, 18));
  painter.fillRect(area, red);
}

// A four-pointed sparkle.
void Sparkle(QPainter& painter, QPointF centre, double radius, const QColor& color) {
  QPainterPath star;
  // Control points this close to the centre pull the sides inwards, leaving thin points.
  const double waist = radius * 0.18;
  star.moveTo(centre + QPointF(0, -radius));
  star.quadTo(centre + QPointF(waist, -waist), centre + QPointF(radius, 0));
  star.quadTo(centre + QPointF(waist, waist), centre + QPointF(0, radius));
  star.quadTo(centre + QPointF(-waist, waist), centre + QPointF(-radius, 0));
  star.quadTo(centre + QPointF(-waist, -waist), centre + QPointF(0, -radius));
  painter.fillPath(star, color);
}

}  // namespace

QImage Banner(int scale) {
  const double s = scale;
  QImage image = paint::Canvas(750 * scale, 285 * scale, Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPainterPath word = paint::Wordmark(kTitle, QRectF(40 * s, 30 * s, 670 * s, 225 * s), kRise);
  painter.end();
  paint::DropShadow(image, word, QPointF(6, 9) * s, 7 * s, QColor(0, 0, 0, 70));
  painter.begin(&image);
  paint::FillHeavy(painter, word, Qt::black, 7.0 * s);
  return image;
}

QImage Celebration(int scale) {
  const double s = scale;
  QImage image = paint::Canvas(649 * scale, 272 * scale, Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Ground and sparkles are laid out at the picture's own size.
  painter.scale(s, s);
  RedGround(painter, QRectF(0, 0, 649, 272));
  // Gold sparkles strewn at fixed, seeded places around the title.
  synth::Rng rng(0x5ba4c1e);
  for (int i = 0; i < 26; ++i) {
    const QPointF at(rng.Range(10, 639), rng.Range(8, 264));
    // Vertical distance from the title's rising centre line, with y growing downwards. At x = 624
    // the line is near y = 88.5, so (624, 200) is 111.5 away and gets a sparkle; (24, 200) is 16.5
    // away and gets none.
    const bool nearTitle = std::abs(at.y() - 136 + (at.x() - 324) * std::tan(kRise * M_PI / 180)) < 80;
    // A skipped place draws no size or opacity, so changing the band also changes the sparkles
    // after it.
    if (nearTitle) continue;
    Sparkle(painter, at, rng.Range(4, 11), QColor(255, 214, 90, static_cast<int>(rng.Range(150, 240))));
  }
  // Laid out in real pixels, because the painter's scale is gone once it is reopened.
  const QPainterPath word = paint::Wordmark(kTitle, QRectF(36 * s, 34 * s, 577 * s, 204 * s), kRise);
  painter.end();
  paint::DropShadow(image, word, QPointF(6, 9) * s, 7 * s, QColor(60, 0, 0, 140));
  painter.begin(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // A thin light edge keeps the black letters apart from the dark red.
  paint::FillHeavy(painter, word, QColor(255, 236, 200), 15.0 * s);
  // Painted second and less heavy, so that the light edge stays visible around the black.
  paint::FillHeavy(painter, word, Qt::black, 8.0 * s);
  return image;
}

}  // namespace wordmarks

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
  QRadialGradient red(area.center() - QPointF(0, area.height() * 0.15), area.width() * 0.7);
  red.setColorAt(0.0, QColor(232, 44, 40));
  red.setColorAt(1.0, QColor(158, 14, 18));
  painter.fillRect(area, red);
}

// A four-pointed sparkle.
void Sparkle(QPainter& painter, QPointF centre, double radius, const QColor& color) {
  QPainterPath star;
  const double waist = radius * 0.18;
  star.moveTo(centre + QPointF(0, -radius));
  star.quadTo(centre + QPointF(waist, -waist), centre + QPointF(radius, 0));
  star.quadTo(centre + QPointF(waist, waist), centre + QPointF(0, radius));
  star.quadTo(centre + QPointF(-waist, waist), centre + QPointF(-radius, 0));
  star.quadTo(centre + QPointF(-waist, -waist), centre + QPointF(0, -radius));
  painter.fillPath(star, color);
}

}  // namespace

QImage Banner() {
  QImage image = paint::Canvas(750, 285, Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPainterPath word = paint::Wordmark(kTitle, QRectF(40, 30, 670, 225), kRise);
  painter.end();
  paint::DropShadow(image, word, QPointF(6, 9), 7, QColor(0, 0, 0, 70));
  painter.begin(&image);
  paint::FillHeavy(painter, word, Qt::black, 7.0);
  return image;
}

QImage Celebration() {
  QImage image = paint::Canvas(649, 272, Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  RedGround(painter, QRectF(image.rect()));
  // Gold sparkles strewn at fixed, seeded places around the title.
  synth::Rng rng(0x5ba4c1e);
  for (int i = 0; i < 26; ++i) {
    const QPointF at(rng.Range(10, 639), rng.Range(8, 264));
    const bool nearTitle = std::abs(at.y() - 136 + (at.x() - 324) * std::tan(kRise * M_PI / 180)) < 80;
    if (nearTitle) continue;
    Sparkle(painter, at, rng.Range(4, 11), QColor(255, 214, 90, static_cast<int>(rng.Range(150, 240))));
  }
  const QPainterPath word = paint::Wordmark(kTitle, QRectF(36, 34, 577, 204), kRise);
  painter.end();
  paint::DropShadow(image, word, QPointF(6, 9), 7, QColor(60, 0, 0, 140));
  painter.begin(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // A thin light edge keeps the black letters apart from the dark red.
  paint::FillHeavy(painter, word, QColor(255, 236, 200), 15.0);
  paint::FillHeavy(painter, word, Qt::black, 8.0);
  return image;
}

}  // namespace wordmarks

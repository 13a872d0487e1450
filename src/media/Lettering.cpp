/*
 * Turns text into outline paths, so that a word can be tilted, scaled and painted like any other
 * shape: Wordmark builds on TextPath, and FillHeavy paints whatever path it is given.
 */
#include "media/Lettering.h"

#include <QFont>
#include <QPainter>
#include <QTransform>
#include <algorithm>

namespace media {

QPainterPath TextPath(const QString& text, const QString& family, double pixelSize) {
  QFont font(family);
  font.setPixelSize(static_cast<int>(pixelSize));
  font.setBold(true);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(true);
  QPainterPath path;
  path.addText(0, 0, font, text);
  path.translate(-path.boundingRect().topLeft());
  return path;
}

QPainterPath Wordmark(const QString& text, const QRectF& box, double riseDegrees) {
  QPainterPath letters = TextPath(text, QStringLiteral("DejaVu Sans"), 400.0);
  QTransform tilt;
  // With y growing downwards a positive angle turns clockwise, so the minus lifts the right end.
  tilt.rotate(-riseDegrees);
  letters = tilt.map(letters);
  const QRectF bounds = letters.boundingRect();
  // Measured after the tilt; the smaller ratio keeps both sides inside: 800 by 200 in a 400 by 150
  // box gives 0.5, not 0.75.
  const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
  QTransform fit;
  fit.translate(box.center().x(), box.center().y());
  fit.scale(scale, scale);
  fit.translate(-bounds.center().x(), -bounds.center().y());
  return fit.map(letters);
}

void FillHeavy(QPainter& painter, const QPainterPath& path, const QBrush& brush, double extraWeight) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The pen straddles the outline, so letters grow outwards by half of extraWeight.
  painter.setPen(QPen(brush, extraWeight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(brush);
  painter.drawPath(path);
  painter.restore();
}

}  // namespace media

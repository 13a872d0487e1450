/*
 * Draws the button glyphs from vector shapes laid out in 24 units each way. Draw fills a square
 * image, scales the painter so that one unit spans `scale` pixels, and passes it to the function
 * for the chosen glyph. Those functions set the pen and brush they need before drawing and leave
 * them changed, so a new one must not count on what it finds. The plain and the crossed-out
 * speaker share one body.
 */
#include "Glyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace glyphs {
namespace {

void Speaker(QPainter& p, const QColor& ink) {
  QPainterPath body;
  body.moveTo(2.5, 9.0);
  body.lineTo(7.0, 9.0);
  body.lineTo(12.5, 4.0);
  body.lineTo(12.5, 20.0);
  body.lineTo(7.0, 15.0);
  body.lineTo(2.5, 15.0);
  body.closeSubpath();
  p.setPen(QPen(ink, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(ink);
  p.drawPath(body);
}

void Waves(QPainter& p, const QColor& ink) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap));
  // Arcs centred on the cone's mouth, growing outwards.
  const double radii[] = {3.6, 6.6, 9.6};
  // Qt measures arcs in sixteenths of a degree, counterclockwise from three o'clock, so each arc
  // runs from -45 to +45 degrees and opens to the right. The largest reaches x = 12 + 9.6 = 21.6,
  // or 22.5 with half the pen, still inside the grid.
  for (double r : radii) p.drawArc(QRectF(12.0 - r, 12.0 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
}

void Trophy(QPainter& p, const QColor& ink) {
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  QPainterPath cup;
  cup.moveTo(6.0, 3.0);
  cup.lineTo(18.0, 3.0);
  // The two curves mirror each other about x = 12 and meet at the bowl's lowest point.
  cup.cubicTo(18.0, 10.5, 15.5, 13.5, 12.0, 14.0);
  cup.cubicTo(8.5, 13.5, 6.0, 10.5, 6.0, 3.0);
  p.drawPath(cup);
  // Two handles, one each side of the bowl.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
  QPainterPath left;
  left.moveTo(6.2, 4.8);
  left.cubicTo(2.0, 4.8, 2.2, 10.5, 7.6, 10.6);
  p.drawPath(left);
  QPainterPath right;
  // The left handle mirrored: each x is 24 minus its counterpart, as 6.2 gives 17.8.
  right.moveTo(17.8, 4.8);
  right.cubicTo(22.0, 4.8, 21.8, 10.5, 16.4, 10.6);
  p.drawPath(right);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  // Stem, plinth and base overlap a little (the stem ends at 17.5, the plinth starts at 17.0), so
  // antialiasing leaves no seam between them.
  p.drawRect(QRectF(10.9, 13.5, 2.2, 4.0));                   // stem
  p.drawRoundedRect(QRectF(7.5, 17.0, 9.0, 2.4), 0.6, 0.6);   // plinth
  p.drawRoundedRect(QRectF(6.0, 19.2, 12.0, 2.6), 0.6, 0.6);  // base
}

void Undo(QPainter& p, const QColor& ink) {
  // A shaft that runs right, curls up and over and comes back to the left.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::FlatCap));
  QPainterPath shaft;
  shaft.moveTo(8.0, 8.5);
  shaft.lineTo(13.0, 8.5);
  shaft.cubicTo(22.5, 8.5, 22.5, 20.0, 13.0, 20.0);
  shaft.lineTo(9.5, 20.0);
  p.drawPath(shaft);
  QPainterPath head;
  // The head is centred on the shaft's upper run at y = 8.5. Its back edge at x = 9 covers the
  // shaft's flat end at x = 8.
  head.moveTo(2.0, 8.5);
  head.lineTo(9.0, 3.0);
  head.lineTo(9.0, 14.0);
  head.closeSubpath();
  p.setPen(QPen(ink, 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(ink);
  p.drawPath(head);
}

void About(QPainter& p, const QColor& ink) {
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawEllipse(QRectF(1.5, 1.5, 21.0, 21.0));
  // The letter is white whatever the ink or background; dot and upright are both centred on x =
  // 12.
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(10.4, 4.8, 3.2, 3.2));  // the dot
  QPainterPath stem;
  stem.moveTo(9.3, 10.0);
  stem.lineTo(13.4, 10.0);
  stem.lineTo(13.4, 17.2);
  stem.lineTo(14.8, 17.2);
  stem.lineTo(14.8, 19.0);
  stem.lineTo(9.2, 19.0);
  stem.lineTo(9.2, 17.2);
  stem.lineTo(10.6, 17.2);
  stem.lineTo(10.6, 11.6);
  stem.lineTo(9.3, 11.6);
  stem.closeSubpath();
  p.drawPath(stem);
}

void Muted(QPainter& p, const QColor& ink) {
  Speaker(p, ink);
  // The stroke that crosses the speaker out, kept apart from it by a white edge.
  p.setPen(QPen(Qt::white, 4.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(3.5, 3.5), QPointF(20.5, 20.5));
  // Same line, drawn second and narrower: (4.6 - 2.4) / 2 leaves 1.1 units of white on either
  // side. The red does not follow `ink`.
  p.setPen(QPen(QColor(210, 20, 20), 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(3.5, 3.5), QPointF(20.5, 20.5));
}

}  // namespace

QImage Draw(Glyph glyph, int scale, const QColor& background, const QColor& ink) {
  QImage image(24 * scale, 24 * scale, QImage::Format_ARGB32);
  image.fill(background);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);
  switch (glyph) {
    case Glyph::Undo: Undo(p, ink); break;
    case Glyph::Trophy: Trophy(p, ink); break;
    case Glyph::Speaker:
      Speaker(p, ink);
      Waves(p, ink);
      break;
    case Glyph::Muted: Muted(p, ink); break;
    case Glyph::About: About(p, ink); break;
  }
  return image;
}

}  // namespace glyphs

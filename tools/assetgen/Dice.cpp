#include "Dice.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <vector>

#include "Paint.h"
#include "media/RollWord.h"

namespace dice {
namespace {

// Pip centres in units of the die's width, in the usual arrangement: the
// odd faces have a centre pip, the rest pair up across the diagonals and,
// for the six, down the two sides.
std::vector<QPointF> PipCentres(int face) {
  constexpr double lo = 0.25, mid = 0.5, hi = 0.75;
  switch (face) {
    case 1: return {{mid, mid}};
    case 2: return {{hi, lo}, {lo, hi}};
    case 3: return {{hi, lo}, {mid, mid}, {lo, hi}};
    case 4: return {{lo, lo}, {hi, lo}, {lo, hi}, {hi, hi}};
    case 5: return {{lo, lo}, {hi, lo}, {mid, mid}, {lo, hi}, {hi, hi}};
    default: return {{lo, lo}, {lo, mid}, {lo, hi}, {hi, lo}, {hi, mid}, {hi, hi}};
  }
}

QPainterPath RoundedBody(const QRectF& body, double radiusFraction) {
  QPainterPath path;
  const double r = body.width() * radiusFraction;
  path.addRoundedRect(body, r, r);
  return path;
}

void PaintPip(QPainter& painter, QPointF centre, double radius) {
  // The lower right lip of the hole catches the light...
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 190));
  painter.drawEllipse(centre + QPointF(radius * 0.09, radius * 0.12), radius * 1.02, radius * 1.02);
  // ...while its upper left inside lies in shadow.
  QRadialGradient hole(centre + QPointF(radius * 0.35, radius * 0.4), radius * 1.35);
  hole.setColorAt(0.0, QColor(70, 70, 78));
  hole.setColorAt(0.55, QColor(28, 28, 34));
  hole.setColorAt(1.0, QColor(6, 6, 10));
  painter.setBrush(hole);
  painter.drawEllipse(centre, radius, radius);
}

}  // namespace

void PaintDie(QPainter& painter, const QRectF& body, int face) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double w = body.width();

  // The rounded rim, darker towards the lower right where it turns away from the light.
  QLinearGradient rim(body.topLeft(), body.bottomRight());
  rim.setColorAt(0.0, QColor(255, 255, 252));
  rim.setColorAt(0.55, QColor(236, 232, 224));
  rim.setColorAt(1.0, QColor(188, 182, 172));
  painter.setPen(QPen(QColor(128, 122, 114), w * 0.012));
  painter.setBrush(rim);
  painter.drawPath(RoundedBody(body, 0.19));

  // The flat top face, softly lit from the upper left.
  const QRectF top = body.adjusted(w * 0.055, w * 0.05, -w * 0.065, -w * 0.07);
  QRadialGradient light(top.topLeft() + QPointF(top.width() * 0.3, top.height() * 0.25), top.width() * 1.05);
  light.setColorAt(0.0, QColor(255, 255, 254));
  light.setColorAt(0.7, QColor(246, 243, 236));
  light.setColorAt(1.0, QColor(232, 228, 219));
  painter.setPen(Qt::NoPen);
  painter.setBrush(light);
  painter.drawPath(RoundedBody(top, 0.15));

  for (const QPointF& unit : PipCentres(face))
    PaintPip(painter, body.topLeft() + QPointF(unit.x() * w, unit.y() * body.height()), w * 0.085);
  painter.restore();
}

QImage DieFace(int face, int size) {
  QImage image = paint::Canvas(size, size, paint::kPanelFace);
  const QRectF body(size * 0.05, size * 0.04, size * 0.87, size * 0.87);
  paint::DropShadow(image, RoundedBody(body, 0.19), QPointF(size * 0.025, size * 0.035), size * 0.03,
                    QColor(40, 36, 30, 110));
  QPainter painter(&image);
  PaintDie(painter, body, face);
  return image;
}

QImage RollPicture(bool pressed, int size, const QString& word) {
  QImage image = paint::Canvas(size, size, paint::kPanelFace);
  const double s = size;
  const QRectF button = media::RollButtonFace(s, pressed);
  const QPainterPath shape = RoundedBody(button, 0.2);
  if (!pressed) paint::DropShadow(image, shape, QPointF(s * 0.02, s * 0.035), s * 0.03, QColor(60, 10, 10, 120));

  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fill(button.topLeft(), button.bottomLeft());
  fill.setColorAt(0.0, pressed ? QColor(150, 22, 22) : QColor(236, 62, 54));
  fill.setColorAt(1.0, pressed ? QColor(196, 40, 36) : QColor(168, 22, 22));
  painter.setPen(QPen(QColor(104, 10, 10), s * 0.012));
  painter.setBrush(fill);
  painter.drawPath(shape);

  painter.save();
  painter.setClipPath(shape);
  if (pressed) {
    // The upper edge of the hollow throws a shadow onto the sunken button.
    QLinearGradient hollow(button.topLeft(), button.topLeft() + QPointF(0, s * 0.16));
    hollow.setColorAt(0.0, QColor(40, 0, 0, 150));
    hollow.setColorAt(1.0, QColor(40, 0, 0, 0));
    painter.fillRect(button, hollow);
  } else {
    // A gloss on the upper half of the raised button.
    const QRectF gloss = button.adjusted(s * 0.05, s * 0.03, -s * 0.05, -button.height() * 0.52);
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0.0, QColor(255, 255, 255, 120));
    shine.setColorAt(1.0, QColor(255, 255, 255, 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawRoundedRect(gloss, s * 0.12, s * 0.12);
  }
  painter.restore();

  // The contents shrink a little with the button when it is pushed.
  const double k = pressed ? 0.97 : 1.0;
  const QPointF c = button.center();
  auto at = [&](double x, double y) {
    return c + QPointF((x - 0.5) * button.width() * k, (y - 0.5) * button.height() * k);
  };

  struct Tumbling {
    double x, y, size, angle;
    int face;
  };
  const Tumbling pair[] = {{0.33, 0.35, 0.34, -16.0, 5}, {0.67, 0.31, 0.3, 21.0, 3}};
  for (const Tumbling& die : pair) {
    painter.save();
    painter.translate(at(die.x, die.y));
    painter.rotate(die.angle);
    const double edge = die.size * button.width() * k;
    const QRectF body(-edge / 2, -edge / 2, edge, edge);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 0, 0, 90));
    painter.drawRoundedRect(body.translated(edge * 0.06, edge * 0.09), edge * 0.19, edge * 0.19);
    PaintDie(painter, body, die.face);
    painter.restore();
  }

  if (!word.isEmpty()) media::PaintRollWord(painter, s, pressed, word);
  return image;
}

}  // namespace dice

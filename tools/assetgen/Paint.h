#pragma once
#include <QColor>
#include <QImage>
#include <QPainterPath>

// Painting helpers shared by the pictures.
namespace paint {

// The face colour of the panel the dice and the roll picture sit on: the
// pictures are opaque, so their corners are painted in it.
inline const QColor kPanelFace{240, 240, 240};

// A canvas to paint on: premultiplied ARGB, filled with the given colour.
QImage Canvas(int width, int height, const QColor& fill);

// Paints the soft shadow of a shape: the shape in `color`, offset and blurred.
void DropShadow(QImage& canvas, const QPainterPath& shape, QPointF offset, double blurRadius, const QColor& color);

// The text as an outline in the given font, its top-left at the origin.
QPainterPath TextPath(const QString& text, const QString& family, double pixelSize);

// The letters of a wordmark: heavy, fitted into `box` and tilted so that
// they rise from left to right by `riseDegrees`.
QPainterPath Wordmark(const QString& text, const QRectF& box, double riseDegrees);

// Fills a path and strokes it in the same colour, making its letters heavier
// than the boldest installed weight.
void FillHeavy(QPainter& painter, const QPainterPath& path, const QBrush& brush, double extraWeight);

}  // namespace paint

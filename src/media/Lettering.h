#pragma once
#include <QBrush>
#include <QPainterPath>
#include <QString>

class QPainter;

// Words drawn as pictures: the wordmarks of the banner and the celebration,
// and the word on the roll picture, which the game also draws itself in the
// player's language.
namespace media {

// The text as an outline in the given font, bold, its top-left at the origin.
QPainterPath TextPath(const QString& text, const QString& family, double pixelSize);

// The letters of a wordmark: heavy, fitted into `box` (the longer the word,
// the smaller) and tilted so that they rise from left to right by
// `riseDegrees`.
QPainterPath Wordmark(const QString& text, const QRectF& box, double riseDegrees);

// Fills a path and strokes it in the same colour, making its letters heavier
// than the boldest installed weight.
void FillHeavy(QPainter& painter, const QPainterPath& path, const QBrush& brush, double extraWeight);

}  // namespace media

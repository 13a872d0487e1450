#pragma once
#include <QColor>
#include <QImage>
#include <QPainterPath>

#include "media/Lettering.h"

// Painting helpers shared by the pictures.
namespace paint {

// The face colour of the panel the dice and the roll picture sit on: the
// pictures are opaque, so their corners are painted in it.
inline const QColor kPanelFace{240, 240, 240};

// A canvas to paint on: premultiplied ARGB, filled with the given colour.
QImage Canvas(int width, int height, const QColor& fill);

// Paints the soft shadow of a shape: the shape in `color`, offset and blurred.
void DropShadow(QImage& canvas, const QPainterPath& shape, QPointF offset, double blurRadius, const QColor& color);

// The lettering is the game's own, which draws the roll picture's word in
// the player's language the same way.
using media::FillHeavy;
using media::TextPath;
using media::Wordmark;

}  // namespace paint

#pragma once
#include <QColor>
#include <QImage>

// The 24 x 24 button glyphs, drawn on a 24-unit grid at any scale.
namespace glyphs {

enum class Glyph { Undo, Trophy, Speaker, Muted, About };

// `background` fills the square; Qt::transparent gives a glyph with alpha.
// `ink` is the colour of the black parts (the undo glyph's grey copy).
QImage Draw(Glyph glyph, int scale, const QColor& background, const QColor& ink = Qt::black);

}  // namespace glyphs

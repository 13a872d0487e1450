#pragma once
#include <QPixmap>
#include <QString>

namespace media {

// A button glyph from a bitmap file, its background made transparent: the
// background is whatever colour the bottom-left pixel has (white in ours).
// A file that cannot be read gives a null pixmap.
QPixmap LoadGlyph(const QString& fileName);

}  // namespace media

#pragma once
#include <QImage>
#include <QPixmap>
#include <QString>

// Reading the picture files beside the executable.
namespace media {

// The picture in the file, or a null image when the file is missing, cannot
// be decoded or is cut short. The format is taken from the contents.
QImage ReadPicture(const QString& fileName);

// A button glyph from a bitmap file, its background made transparent: the
// background is whatever colour the bottom-left pixel has (white in ours).
// A file that cannot be read gives a null pixmap.
QPixmap LoadGlyph(const QString& fileName);

}  // namespace media

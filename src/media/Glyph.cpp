/*
 * Decodes a picture and masks out the pixels that exactly match its bottom-left one; near shades
 * stay visible.
 */
#include "media/Glyph.h"

#include <QBitmap>
#include <QImage>
#include <QImageReader>

namespace media {

QPixmap LoadGlyph(const QString& fileName) {
  QImageReader reader(fileName);
  QImage image = reader.read();
  if (image.isNull()) return QPixmap();
  // In 32 bits the mask compares whole ARGB values, alpha included.
  image = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb background = image.pixel(0, image.height() - 1);
  QPixmap glyph = QPixmap::fromImage(image);
  glyph.setMask(QBitmap::fromImage(image.createMaskFromColor(background, Qt::MaskInColor)));
  return glyph;
}

}  // namespace media

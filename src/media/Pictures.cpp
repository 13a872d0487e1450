#include "media/Pictures.h"

#include <QBitmap>
#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace media {
namespace {

// A JPEG decoder fills whatever is missing from a file that ends early with
// grey and calls it a success. The data of a whole file closes its last scan
// with an end-of-image marker; the marker bytes cannot occur inside a scan.
bool IsJpeg(const QByteArray& data) { return data.startsWith(QByteArray("\xFF\xD8\xFF", 3)); }

bool JpegIsWhole(const QByteArray& data) {
  const qsizetype lastScan = data.lastIndexOf(QByteArray("\xFF\xDA", 2));
  return lastScan >= 0 && data.lastIndexOf(QByteArray("\xFF\xD9", 2)) > lastScan;
}

}  // namespace

QImage ReadPicture(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return QImage();
  QByteArray data = file.readAll();
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  QImage image = reader.read();
  if (!image.isNull() && IsJpeg(data) && !JpegIsWhole(data)) return QImage();
  return image;
}

QPixmap LoadGlyph(const QString& fileName) {
  QImage image = ReadPicture(fileName);
  if (image.isNull()) return QPixmap();
  image = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb background = image.pixel(0, image.height() - 1);
  QPixmap glyph = QPixmap::fromImage(image);
  glyph.setMask(QBitmap::fromImage(image.createMaskFromColor(background, Qt::MaskInColor)));
  return glyph;
}

}  // namespace media

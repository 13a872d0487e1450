#include "media/Pictures.h"

#include <QBitmap>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Files.h"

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

// Only the main thread prefetches and reads; the decoder fulfils the futures.
// A picture is prefetched for the box it is to fit.
using TPrefetchKey = std::pair<QString, std::pair<int, int>>;
TPrefetchKey KeyOf(const QString& fileName, const QSize& box) { return {fileName, {box.width(), box.height()}}; }
std::map<TPrefetchKey, std::future<QImage>> gPrefetched;

// Our pictures are a few kilobytes each; a player's own may be photographs.
// Anything larger, and anything that is not a regular file (a FIFO would
// block the read for good, /dev/zero would never end), counts as missing.
constexpr qint64 kMaxPictureFileBytes = 16 * 1024 * 1024;
// What a decoded picture may take: far more than any die or button needs.
constexpr int kMaxDecodedMegabytes = 64;

// The program's own pictures, built into it, need no such care.
std::optional<QByteArray> ReadPictureFile(const QString& fileName) {
  if (!fileName.startsWith(QLatin1Char(':'))) return platform::ReadRegularFile(fileName, kMaxPictureFileBytes);
  QFile resource(fileName);
  if (!resource.open(QIODevice::ReadOnly)) return std::nullopt;
  return resource.readAll();
}

QImage Decode(const QString& fileName, const QSize& box) {
  std::optional<QByteArray> file = ReadPictureFile(fileName);
  if (!file) return QImage();
  QByteArray data = std::move(*file);
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAllocationLimit(kMaxDecodedMegabytes);
  // A JPEG decoder can leave out detail while it decodes, which is faster
  // than decoding it all and then scaling down.
  const QSize size = reader.size();
  if (box.isValid() && size.isValid() && (size.width() > box.width() || size.height() > box.height()))
    reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio));
  QImage image = reader.read();
  if (!image.isNull() && IsJpeg(data) && !JpegIsWhole(data)) return QImage();
  return image;
}

}  // namespace

namespace {
// One thread for all: a thread per picture costs more to start than the
// pictures take to decode, and they contend for the image plugin.
std::future<void> gDecoder;  // defined after the futures, so joined before they go
}  // namespace

void PrefetchPictures(const std::vector<TPictureRequest>& requests) {
  using TOrder = std::vector<std::pair<TPictureRequest, std::promise<QImage>>>;
  auto order = std::make_shared<TOrder>();
  for (const TPictureRequest& request : requests) {
    const TPrefetchKey key = KeyOf(request.fileName, request.box);
    if (gPrefetched.count(key)) continue;
    order->emplace_back(request, std::promise<QImage>());
    gPrefetched.emplace(key, order->back().second.get_future());
  }
  if (order->empty()) return;
  gDecoder = std::async(std::launch::async, [order] {
    for (auto& [request, image] : *order) image.set_value(Decode(request.fileName, request.box));
  });
}

void PrefetchPictures(const QStringList& fileNames) {
  std::vector<TPictureRequest> requests;
  for (const QString& name : fileNames) requests.push_back({name, QSize()});
  PrefetchPictures(requests);
}

QImage ReadPicture(const QString& fileName, const QSize& box) {
  const auto prefetched = gPrefetched.find(KeyOf(fileName, box));
  if (prefetched == gPrefetched.end()) return Decode(fileName, box);
  std::future<QImage> image = std::move(prefetched->second);
  gPrefetched.erase(prefetched);
  return image.get();
}

QImage ReadPicture(const QString& fileName) { return ReadPicture(fileName, QSize()); }

QPixmap LoadGlyph(const QString& fileName) {
  QImage image = ReadPicture(fileName);
  if (image.isNull()) return QPixmap();
  image = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb background = image.pixel(0, image.height() - 1);
  QPixmap glyph = QPixmap::fromImage(image);
  glyph.setMask(QBitmap::fromImage(image.createMaskFromColor(background, Qt::MaskInColor)));
  return glyph;
}

QString DoubleDensityName(const QString& fileName) {
  const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
  const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
  if (dot <= slash + 1) return fileName + QStringLiteral("@2x");
  return fileName.left(dot) + QStringLiteral("@2x") + fileName.mid(dot);
}

namespace {
// A variant is only taken when it is what its name promises: twice the size.
bool IsDoubleOf(const QPixmap& variant, const QPixmap& picture) {
  return !variant.isNull() && variant.size() == 2 * picture.size();
}

// The file and its @2x variant, each as load gives it, in one icon.
template <typename Load>
QIcon IconWithVariant(const QString& fileName, Load load) {
  const QPixmap glyph = load(fileName);
  if (glyph.isNull()) return QIcon();
  QIcon icon(glyph);
  QPixmap sharp = load(DoubleDensityName(fileName));
  if (IsDoubleOf(sharp, glyph)) {
    sharp.setDevicePixelRatio(2);
    icon.addPixmap(sharp);
  }
  return icon;
}
}  // namespace

QIcon LoadGlyphIcon(const QString& fileName) { return IconWithVariant(fileName, LoadGlyph); }

QIcon ReadIcon(const QString& fileName) {
  return IconWithVariant(fileName, [](const QString& name) { return QPixmap::fromImage(ReadPicture(name)); });
}

QPixmap ReadPixmap(const QString& fileName, qreal screenRatio) {
  if (screenRatio > 1) {
    QPixmap sharp = QPixmap::fromImage(ReadPicture(DoubleDensityName(fileName)));
    if (!sharp.isNull()) {
      sharp.setDevicePixelRatio(2);
      return sharp;
    }
  }
  return QPixmap::fromImage(ReadPicture(fileName));
}

}  // namespace media

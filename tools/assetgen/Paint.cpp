/*
 * Makes blank canvases and lays soft shadows on them. A shadow starts as an antialiased coverage
 * mask of the shape, is blurred as floats, then tinted and composited over the canvas. It
 * therefore has to go down before the shape itself, while no other painter is active on that
 * canvas.
 */
#include "Paint.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace paint {

QImage Canvas(int width, int height, const QColor& fill) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

namespace {

// Three box blurs in a row come close to a Gaussian. Works on the alpha
// channel of a single-colour layer.
void BlurAlpha(std::vector<float>& alpha, int width, int height, int radius) {
  if (radius < 1) return;
  std::vector<float> line(static_cast<size_t>(std::max(width, height)));
  for (int pass = 0; pass < 3; ++pass) {
    for (int horizontal = 0; horizontal < 2; ++horizontal) {
      const int lines = horizontal ? height : width;
      const int length = horizontal ? width : height;
      for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& {
          return horizontal ? alpha[static_cast<size_t>(l * width + i)] : alpha[static_cast<size_t>(i * width + l)];
        };
        double sum = 0.0;
        // Samples past either end repeat the edge value, so a shape cut by the border does not
        // fade there.
        for (int i = -radius; i <= radius; ++i) sum += at(std::clamp(i, 0, length - 1));
        // The sum slides along, gaining one sample and losing one, so the cost per pixel does not
        // grow with the radius. Results wait in `line` because the sum still needs unblurred
        // samples behind it. With radius 1, 0 0 3 0 becomes 0 1 1 1.
        for (int i = 0; i < length; ++i) {
          line[static_cast<size_t>(i)] = static_cast<float>(sum / (2 * radius + 1));
          sum += at(std::min(i + radius + 1, length - 1)) - at(std::max(i - radius, 0));
        }
        for (int i = 0; i < length; ++i) at(i) = line[static_cast<size_t>(i)];
      }
    }
  }
}

}  // namespace

void DropShadow(QImage& canvas, const QPainterPath& shape, QPointF offset, double blurRadius, const QColor& color) {
  QImage mask(canvas.size(), QImage::Format_Grayscale8);
  mask.fill(0);
  {
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(offset);
    p.fillPath(shape, Qt::white);
  }
  const int w = canvas.width(), h = canvas.height();
  std::vector<float> alpha(static_cast<size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) alpha[static_cast<size_t>(y * w + x)] = mask.constScanLine(y)[x] / 255.0f;
  // At least 1, so even a tiny shadow is softened; a blurRadius of 3 gives 1.76, rounded to 2.
  BlurAlpha(alpha, w, h, std::max(1, static_cast<int>(std::lround(blurRadius / 1.7))));
  // Not premultiplied, because each pixel below stores the full colour beside its alpha.
  QImage layer(canvas.size(), QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const int a = static_cast<int>(std::lround(alpha[static_cast<size_t>(y * w + x)] * color.alpha()));
      row[x] = qRgba(color.red(), color.green(), color.blue(), a);
    }
  }
  QPainter p(&canvas);
  p.drawImage(0, 0, layer);
}

}  // namespace paint

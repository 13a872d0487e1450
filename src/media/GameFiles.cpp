/*
 * Lists the start-up pictures for decoding ahead. ReadPicture finds a prefetched picture only
 * under the same name and box; asked with any other box, it decodes the file anew.
 */
#include "media/GameFiles.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace media {

QString DieFaceFile(int face) { return QStringLiteral("Images/Dice%1.jpg").arg(face); }

QSize DiePictureBox() {
  constexpr int kShownSide = 76;
  qreal ratio = 2;
  for (const QScreen* screen : QGuiApplication::screens()) ratio = std::max(ratio, screen->devicePixelRatio());
  // Rounded up so that no screen falls short: ratio 2.6 gives 197.6, so 198; the least is 152.
  const int side = static_cast<int>(std::ceil(kShownSide * ratio));
  return QSize(side, side);
}

std::vector<TPictureRequest> StartupPictures(const QString& appDir) {
  const QSize box = DiePictureBox();
  // In the order they are asked for: the main window's before the dialog's.
  std::vector<TPictureRequest> files;
  for (int face = 1; face <= 6; ++face) files.push_back({appDir + DieFaceFile(face), box});
  files.push_back({appDir + kRollFile, box});
  files.push_back({appDir + kRollPressedFile, box});
  // The invalid size means no scaling.
  files.push_back({QStringLiteral(":/pictures/banner.jpg"), QSize()});
  return files;
}

}  // namespace media

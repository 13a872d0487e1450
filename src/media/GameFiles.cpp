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
  const int side = static_cast<int>(std::ceil(kShownSide * ratio));
  return QSize(side, side);
}

std::vector<TPictureRequest> StartupPictures(const QString& appDir) {
  const QSize box = DiePictureBox();
  std::vector<TPictureRequest> files{
      {appDir + kRollFile, box}, {appDir + kRollPressedFile, box}, {QStringLiteral(":/pictures/banner.jpg"), QSize()}};
  for (int face = 1; face <= 6; ++face) files.push_back({appDir + DieFaceFile(face), box});
  return files;
}

}  // namespace media

#include "media/GameFiles.h"

namespace media {

QString DieFaceFile(int face) { return QStringLiteral("Images/Dice%1.jpg").arg(face); }

QStringList StartupPictures(const QString& appDir) {
  QStringList files{appDir + kRollFile, appDir + kRollPressedFile, QStringLiteral(":/pictures/banner.jpg")};
  for (int face = 1; face <= 6; ++face) files << appDir + DieFaceFile(face);
  return files;
}

}  // namespace media

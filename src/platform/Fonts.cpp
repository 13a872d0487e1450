#include "platform/Fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace platform {

void RegisterFonts() {
  static bool done = false;
  if (done) return;
  done = true;
  // Debian's wine fonts carry a Tahoma twin that fontconfig does not index.
  // Only its regular face is taken: the bold file draws no heavier than the
  // regular one, while Qt's own emboldening of the regular face reads as bold.
  const QString tahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
  if (QFile::exists(tahoma)) QFontDatabase::addApplicationFont(tahoma);

  QFont::insertSubstitutions(kArial, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(kArialBlack, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(kArialRounded, {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
  QFont::insertSubstitutions(kSegoeSemibold, {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

QFont LayoutFont(const QString& family, int pixelHeight, bool bold) {
  QFont font(family);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  // The stand-ins for the heavy faces get their weight from the font's weight.
  if (family == kArialBlack) font.setWeight(QFont::Black);
  else if (family == kSegoeSemibold && !bold) font.setWeight(QFont::DemiBold);
  return font;
}

}  // namespace platform

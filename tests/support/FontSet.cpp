/*
 * Turns a named font set that holds no font into a one-line message, taking the package to install
 * from the wording of the set's own configuration file.
 */
#include "support/FontSet.h"

#include <fontconfig/fontconfig.h>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Fontconfig's own count: Qt's font list always holds the generic families
// (Sans Serif, Serif, Monospace), font or no font.
bool FontconfigHasAFont() {
  FcPattern* any = FcPatternCreate();
  FcObjectSet* files = FcObjectSetBuild(FC_FILE, nullptr);
  // The empty pattern matches every font, and the null config stands for Fontconfig's current one.
  FcFontSet* found = FcFontList(nullptr, any, files);
  const bool some = found && found->nfont > 0;
  if (found) FcFontSetDestroy(found);
  FcObjectSetDestroy(files);
  FcPatternDestroy(any);
  return some;
}

}  // namespace

QString EmptyFontSetProblem() {
  const QString config = qEnvironmentVariable("FONTCONFIG_FILE");
  if (config.isEmpty() || FontconfigHasAFont()) return {};
  QString package = QStringLiteral("the package that brings its fonts");
  QFile file(config);
  if (file.open(QIODevice::ReadOnly)) {
    // The name must end in a letter or digit, so "Debian package fonts-x." yields "fonts-x"
    // without the full stop. Only the first 64 KiB are searched.
    const QRegularExpressionMatch named =
        QRegularExpression(QStringLiteral("Debian package ([a-z0-9][a-z0-9.+-]*[a-z0-9])")).match(QString::fromUtf8(file.read(1 << 16)));
    if (named.hasMatch()) package = named.captured(1);
  }
  return QStringLiteral("The font set %1 holds no font: install %2 (scripts/setup-deps does).")
      .arg(QFileInfo(config).fileName(), package);
}

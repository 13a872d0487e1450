/*
 * Keeps the title and an optional folder override in two globals, and works out the asset folder
 * from the running program's real path unless the override is set.
 */
#include "platform/Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {
QString gTitle;
QString gExeDirOverride;
}  // namespace

void SetApplicationTitle(const QString& title) {
  gTitle = title;
  QCoreApplication::setApplicationName(title);
}

QString ApplicationTitle() { return gTitle; }

QString ExeName() {
  // /proc/self/exe resolves the link in bin/ to the real program beside its assets.
  const QString resolved = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  if (!resolved.isEmpty()) return resolved;
  // canonicalFilePath is empty when the link cannot be resolved, so Qt's own path stands in.
  return QCoreApplication::applicationFilePath();
}

QString ExeDir() {
  QString dir = gExeDirOverride.isEmpty() ? QFileInfo(ExeName()).absolutePath() : gExeDirOverride;
  if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  return dir;
}

void SetExeDirOverride(const QString& folder) { gExeDirOverride = folder; }

}  // namespace platform

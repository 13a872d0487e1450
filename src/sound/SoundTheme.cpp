#include "sound/SoundTheme.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "sound/ThemeIndex.h"

namespace sound {
namespace {

QStringList SoundFolders() {
  QStringList bases;
  const QString home = qEnvironmentVariable("XDG_DATA_HOME");
  bases << (home.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : home);
  const QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
  bases << (dirs.isEmpty() ? QStringLiteral("/usr/local/share:/usr/share") : dirs)
               .split(QLatin1Char(':'), Qt::SkipEmptyParts);
  QStringList folders;
  for (const QString& base : bases) folders << base + QStringLiteral("/sounds");
  return folders;
}

// "bell-window-system", then "bell-window", then "bell".
QStringList NameAndFallbacks(QString name) {
  QStringList names{name};
  for (qsizetype dash = name.lastIndexOf(QLatin1Char('-')); dash > 0; dash = name.lastIndexOf(QLatin1Char('-')))
    names << (name = name.left(dash));
  return names;
}

const QStringList kExtensions{QStringLiteral("disabled"), QStringLiteral("oga"), QStringLiteral("ogg"),
                              QStringLiteral("wav")};

// The first existing file of the names in these folders: "found" with an
// empty path when the theme turns the sound off.
bool FindIn(const QStringList& folders, const QStringList& names, QString& path) {
  for (const QString& name : names)
    for (const QString& folder : folders)
      for (const QString& extension : kExtensions) {
        const QString candidate = folder + QLatin1Char('/') + name + QLatin1Char('.') + extension;
        if (!QFileInfo(candidate).isFile()) continue;
        path = extension == kExtensions.front() ? QString() : candidate;
        return true;
      }
  return false;
}

}  // namespace

QString ThemeSoundFile(const QString& name, const QString& theme) {
  const QStringList bases = SoundFolders();
  const QStringList names = NameAndFallbacks(name);
  QStringList themes{theme};
  QString path;
  // Each theme's own folders, then those it inherits; a bound on the chain
  // keeps a theme that inherits itself from going round for ever.
  for (qsizetype t = 0; t < themes.size() && t < 16; ++t) {
    QStringList folders, inherits;
    for (const QString& base : bases) {
      const QString root = base + QLatin1Char('/') + themes[t];
      const std::optional<TThemeIndex> index = TThemeIndex::Read(root + QStringLiteral("/index.theme"));
      if (!index) continue;
      const QString theme = QStringLiteral("Sound Theme");
      inherits << index->List(theme, QStringLiteral("Inherits"));
      for (const QString& dir : index->List(theme, QStringLiteral("Directories"))) {
        const QString profile = index->Value(dir, QStringLiteral("OutputProfile"), QStringLiteral("stereo"));
        if (profile == QLatin1String("stereo")) folders << root + QLatin1Char('/') + dir;
      }
    }
    if (FindIn(folders, names, path)) return path;
    for (const QString& next : inherits)
      if (!themes.contains(next)) themes << next;
    if (t + 1 == themes.size() && !themes.contains(QStringLiteral("freedesktop")))
      themes << QStringLiteral("freedesktop");
  }
  // Sounds outside any theme.
  FindIn(bases, names, path);
  return path;
}

}  // namespace sound

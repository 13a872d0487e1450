#include "ui/Translations.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>

#include <cstdio>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/Files.h"

QString TranslationsDir() { return platform::ExeDir() + QStringLiteral("translations"); }

QString TranslationFor(const QString& uiLanguage, const QString& dir) {
  QString asked = uiLanguage;
  asked.replace(QLatin1Char('-'), QLatin1Char('_'));
  const QLocale locale(asked);
  if (asked.isEmpty() || asked == QLatin1String("C") || asked == QLatin1String("POSIX") ||
      locale.language() == QLocale::English || locale.language() == QLocale::C)
    return QString();
  // The asked form first ("pt_BR"), then the locale's own name for it
  // ("zh_Hans_CN" is "zh_CN"), then the language in the same script where it
  // is most at home (Hong Kong and Macao read the Traditional characters of
  // "zh_TW", Singapore the Simplified of "zh_CN", "pt" is Brazil's), then the
  // language alone ("de_AT" takes "de"). Portuguese outside Brazil is written
  // as in Portugal: "pt_PT" comes before Brazil's there.
  QStringList names{asked, locale.name()};
  if (locale.language() == QLocale::Portuguese && locale.territory() != QLocale::Brazil)
    names << QStringLiteral("pt_PT");
  names << QLocale(locale.language(), locale.script(), QLocale::AnyTerritory).name()
        << QLocale::languageToCode(locale.language());
  for (const QString& name : names) {
    if (QFileInfo(dir + QStringLiteral("/quintaro_") + name + QStringLiteral(".qm")).isFile()) return name;
  }
  return QString();
}

QStringList WrittenLanguages() {
  QStringList written;
  const QString list = qEnvironmentVariable("LANGUAGE");
  if (!list.isEmpty()) written = list.split(QLatin1Char(':'), Qt::SkipEmptyParts);
  else
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const QString locale = qEnvironmentVariable(name);
      if (locale.isEmpty()) continue;
      written << locale;
      break;
    }
  // "de_AT.UTF-8@euro" asks for "de_AT".
  for (QString& language : written) language = language.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  written.removeAll(QString());
  return written;
}

QString ChooseTranslation(const QStringList& uiLanguages, const QString& dir) {
  for (const QString& uiLanguage : uiLanguages) {
    // TranslationFor answers empty for English as well as for a missing file, so English is caught
    // here first: "en", "de" must stop at English and not go on to German.
    QString asked = uiLanguage;
    asked.replace(QLatin1Char('-'), QLatin1Char('_'));
    // The first language the game speaks wins; English is its own.
    if (asked == QLatin1String("C") || asked == QLatin1String("POSIX") || QLocale(asked).language() == QLocale::English)
      return QString();
    const QString language = TranslationFor(uiLanguage, dir);
    if (!language.isEmpty()) return language;
  }
  return QString();
}

namespace {

// The direction a translation's language is read in, as Qt asks each
// translation for it.
//: LTR or RTL
const char* const kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// Far more than a translation of the game's few hundred texts, or of Qt's own.
constexpr qint64 kMaxTranslationBytes = 8 * 1024 * 1024;

// The file's bytes when the check the build wrote beside it still matches.
std::optional<QByteArray> ReadProvenTranslation(const QString& path) {
  const std::optional<QByteArray> file = platform::ReadRegularFile(path, kMaxTranslationBytes);
  const std::optional<QByteArray> check = platform::ReadRegularFile(path + QStringLiteral(".sha256"), 256);
  if (!file || !check) return std::nullopt;
  const QByteArray hash = QCryptographicHash::hash(*file, QCryptographicHash::Sha256).toHex();
  if (check->trimmed().toLower() != hash) return std::nullopt;
  return file;
}

// The names of Qt's own file for the game's language, nearest first: Qt
// ships Portugal's Portuguese as Brazil's only, and a territory's form may
// be missing where the language alone is there.
QStringList QtTranslationNames(const QString& language) {
  const QLocale locale(language);
  QStringList names{language};
  if (locale.language() == QLocale::Portuguese) names << QStringLiteral("pt_BR");
  names << QLocale::languageToCode(locale.language());
  names.removeDuplicates();
  return names;
}

// The game's translations installed, in their order, each with its language;
// one removed (its translator destroyed) no longer counts.
std::vector<std::pair<QPointer<QTranslator>, QString>>& GameTranslations() {
  static std::vector<std::pair<QPointer<QTranslator>, QString>> installed;
  return installed;
}

}  // namespace

QString ShownLanguage() {
  auto& installed = GameTranslations();
  std::erase_if(installed, [](const auto& entry) { return entry.first.isNull(); });
  return installed.empty() ? QString() : installed.back().second;
}

std::optional<QByteArray> LoadTranslation(QTranslator& translator, const QString& path) {
  std::optional<QByteArray> file = ReadProvenTranslation(path);
  if (!file || !translator.load(reinterpret_cast<const uchar*>(file->constData()), static_cast<int>(file->size()))) {
    std::fprintf(stderr,
                 "quintaro: the translation %s is damaged or incomplete, so the game starts in English; "
                 "reinstall the game to repair it\n",
                 QFile::encodeName(path).constData());
    return std::nullopt;
  }
  return file;
}

TInstalledTranslations InstallTranslations(const QString& dir) {
  TInstalledTranslations installed;
  // Not Qt's list of the UI languages: it puts a "C" after each language it
  // does not know, and leaves out the "C" a player wrote.
  const QString language = ChooseTranslation(WrittenLanguages(), dir);
  if (language.isEmpty()) return installed;
  auto game = std::make_unique<QTranslator>();
  std::optional<QByteArray> gameFile =
      LoadTranslation(*game, dir + QStringLiteral("/quintaro_") + language + QStringLiteral(".qm"));
  if (!gameFile) return installed;
  QCoreApplication::installTranslator(game.get());
  GameTranslations().emplace_back(game.get(), language);
  installed.game = std::move(game);
  installed.gameFile = std::move(*gameFile);
  installed.language = language;
  // Qt reads the direction from the translation only once the event loop
  // runs, after the first windows are built: they must be built mirrored.
  // A direction Qt was told on the command line (-reverse) stays.
  // A command line that only prints has a core application alone.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
      QCoreApplication::translate("QGuiApplication", kLayoutDirection) == QLatin1String("RTL"))
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  // Qt's own file is the system's, with no check beside it; it is still
  // read within the bound. Installed after the game's, it is asked first,
  // so its standard buttons keep Qt's words; where Qt has no file, the
  // game's own words for them answer.
  const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  std::optional<QByteArray> qtFile;
  for (const QString& name : QtTranslationNames(language)) {
    qtFile = platform::ReadRegularFile(qtDir + QStringLiteral("/qtbase_") + name + QStringLiteral(".qm"), kMaxTranslationBytes);
    if (qtFile) break;
  }
  auto qt = std::make_unique<QTranslator>();
  if (qtFile && qt->load(reinterpret_cast<const uchar*>(qtFile->constData()), static_cast<int>(qtFile->size()), qtDir)) {
    QCoreApplication::installTranslator(qt.get());
    installed.qt = std::move(qt);
    installed.qtFile = *qtFile;
  }
  return installed;
}

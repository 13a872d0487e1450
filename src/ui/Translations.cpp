#include "ui/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

#include "platform/Application.h"

QString TranslationsDir() { return platform::ExeDir() + QStringLiteral("translations"); }

QString TranslationFor(const QString& uiLanguage, const QString& dir) {
  QString asked = uiLanguage;
  asked.replace(QLatin1Char('-'), QLatin1Char('_'));
  const QLocale locale(asked);
  if (asked.isEmpty() || asked == QLatin1String("C") || asked == QLatin1String("POSIX") ||
      locale.language() == QLocale::English || locale.language() == QLocale::C)
    return QString();
  // The asked form first ("pt_BR"), then the locale's own name for it
  // ("zh_Hans_CN" is "zh_CN"), then the language alone ("de_AT" takes "de").
  const QString names[] = {asked, locale.name(), QLocale::languageToCode(locale.language())};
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

TInstalledTranslations InstallTranslations() {
  TInstalledTranslations installed;
  const QString dir = TranslationsDir();
  // Not Qt's list of the UI languages: it puts a "C" after each language it
  // does not know, and leaves out the "C" a player wrote.
  const QString language = ChooseTranslation(WrittenLanguages(), dir);
  if (language.isEmpty()) return installed;
  auto game = std::make_unique<QTranslator>();
  if (!game->load(QStringLiteral("quintaro_") + language, dir)) return installed;
  QCoreApplication::installTranslator(game.get());
  installed.game = std::move(game);
  installed.language = language;
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    installed.qt = std::move(qt);
  }
  return installed;
}

#pragma once
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <optional>

// The player's language, as the desktop's locale asks for it (LANGUAGE,
// else LC_ALL, LC_MESSAGES or LANG, as Qt reads them). The game's texts are English
// in the code; a translation beside the program, translations/quintaro_xx.qm,
// replaces them, and Qt's own (qtbase_xx.qm) then gives the standard buttons
// in the same language. Without a translation of the game, nothing is
// installed: Qt's buttons stay English with the game's texts.
struct TInstalledTranslations {
  // The files' bytes, which a translator loaded from memory reads for as
  // long as it lives: declared before the translators, destroyed after them.
  QByteArray gameFile, qtFile;
  std::unique_ptr<QTranslator> game;
  std::unique_ptr<QTranslator> qt;
  QString language;  // "de", "pt_BR"; empty for the game's own English
};

// The folder the game's translations are looked for in, beside the program.
QString TranslationsDir();

// The translation file's language for one of the locale's UI languages
// ("de-DE" -> "de", "zh-Hans-CN" -> "zh_CN"), or nothing where the game has
// none; English and C are the game's own texts.
QString TranslationFor(const QString& uiLanguage, const QString& dir);

// The languages the player's environment names, in its order: LANGUAGE's
// list, else the one locale of LC_ALL, LC_MESSAGES or LANG, each without its
// codeset and modifier ("de_AT", "ht", "C").
QStringList WrittenLanguages();

// The translation for the first of these languages the game speaks, in
// their order, passing over every language without one (one Qt does not
// know included); nothing where English, C or POSIX comes first, or where
// none has a translation.
QString ChooseTranslation(const QStringList& uiLanguages, const QString& dir);

// Loads the translation at path when it proves sound: read within a bound,
// and matching the SHA-256 the build wrote beside it (path + ".sha256"),
// since Qt's loader trusts what the file says of itself. Its bytes, which must
// outlive the translator; nothing, with one line on stderr naming the file,
// for a file that is damaged, has no check or cannot be read.
std::optional<QByteArray> LoadTranslation(QTranslator& translator, const QString& path);

// Installs on the application object, which must exist, and removes them
// again once the result is destroyed.
TInstalledTranslations InstallTranslations(const QString& dir = TranslationsDir());

// The language the game's texts are shown in: that of the game's translation
// installed last and not yet removed, which Qt asks first; empty while they
// are the game's own English.
QString ShownLanguage();

// Which translation a desktop's languages choose, and the translations as
// the build leaves them beside the program.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include <functional>
#include <optional>
#include <string>

#include "support/Fixture.h"
#include "ui/Translations.h"

namespace {

QString Shipped() { return GameDir() + QStringLiteral("translations"); }

TEST(Translations, TheLocalesLanguagesChooseAsADesktopAsks) {
  ASSERT_TRUE(QDir(Shipped()).exists(QStringLiteral("quintaro_de.qm")));
  ASSERT_TRUE(QDir(Shipped()).exists(QStringLiteral("quintaro_pt_BR.qm")));
  ASSERT_TRUE(QDir(Shipped()).exists(QStringLiteral("quintaro_zh_CN.qm")));
  struct TCase {
    QStringList asked;
    QString chosen;
  } const cases[] = {
      {{"de-DE"}, "de"},
      {{"de"}, "de"},
      {{"de-AT", "en-US"}, "de"},
      {{"pt-BR"}, "pt_BR"},
      {{"pt-PT"}, ""},  // European Portuguese is not Brazil's
      {{"zh-Hans-CN"}, "zh_CN"},
      {{"zh-CN"}, "zh_CN"},
      {{"zh-Hant-TW"}, "zh_TW"},
      {{"fi-FI", "nl-NL"}, "nl"},  // a language without a translation is passed over
      // and so is one Qt does not know
      {{"ht", "fr"}, "fr"},
      {{"li", "nl"}, "nl"},
      {{"crh", "ru"}, "ru"},
      {{"pap", "es"}, "es"},
      {{"fr", "ht"}, "fr"},
      {{"ht", "C", "fr"}, ""},  // only a C of the player's own ends the search
      {{"en-GB", "de-DE"}, ""},    // English first: the game's own
      {{"C"}, ""},
      {{"POSIX", "fr"}, ""},
      {{}, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.asked.join(u',').toStdString());
    EXPECT_EQ(ChooseTranslation(c.asked, Shipped()), c.chosen);
  }
  EXPECT_EQ(ChooseTranslation({QStringLiteral("de-DE")}, QDir::tempPath() + QStringLiteral("/no-such-folder")),
            QString());
}

// The languages as the player wrote them, never as Qt lists them: Qt's
// list has a "C" after "ht" and none where the player wrote one.
TEST(Translations, TheEnvironmentsLanguagesAreThePlayersOwn) {
  const char* const names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  struct TCase {
    const char* values[4];
    QStringList written;
    QString chosen;
  } const cases[] = {
      {{"ht:fr", "", "", "C.UTF-8"}, {"ht", "fr"}, "fr"},
      {{"li:nl", "", "", "C.UTF-8"}, {"li", "nl"}, "nl"},
      {{"de:C:fr", "", "", "C.UTF-8"}, {"de", "C", "fr"}, "de"},
      {{"ht:C:fr", "", "", "C.UTF-8"}, {"ht", "C", "fr"}, ""},
      {{"::pap::es:", "", "", ""}, {"pap", "es"}, "es"},
      {{"", "", "", "de_AT.UTF-8@euro"}, {"de_AT"}, "de"},
      {{"", "", "fr_FR.UTF-8", "de_DE.UTF-8"}, {"fr_FR"}, "fr"},
      {{"", "C", "fr_FR.UTF-8", "de_DE.UTF-8"}, {"C"}, ""},
      {{"", "", "", ""}, {}, ""},
  };
  std::optional<QByteArray> saved[4];
  for (int i = 0; i < 4; ++i)
    if (qEnvironmentVariableIsSet(names[i])) saved[i] = qgetenv(names[i]);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.written.join(u',').toStdString());
    for (int i = 0; i < 4; ++i) qputenv(names[i], c.values[i]);
    EXPECT_EQ(WrittenLanguages(), c.written);
    EXPECT_EQ(ChooseTranslation(WrittenLanguages(), Shipped()), c.chosen);
  }
  for (int i = 0; i < 4; ++i)
    if (saved[i]) qputenv(names[i], *saved[i]);
    else qunsetenv(names[i]);
}

// One changed byte in a .qm can crash Qt's loader: a file that no longer
// matches the check the build wrote beside it is not loaded, and the game
// speaks English after one line that names the file.
TEST(Translations, AFileThatDoesNotProveSoundIsNotLoaded) {
  const QString english = QStringLiteral("Quintaro - New Game");
  const auto damage = [](const QString& qm, const std::function<void(QByteArray&)>& change) {
    QFile file(qm);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    change(bytes);
    file.resize(0);
    file.seek(0);
    file.write(bytes);
  };
  struct TCase {
    const char* what;
    std::function<void(const QString& qm)> spoil;  // null: as shipped
  } const cases[] = {
      {"as shipped", nullptr},
      {"one byte changed", [&](const QString& qm) { damage(qm, [](QByteArray& b) { b[b.size() / 2] ^= 0x10; }); }},
      {"cut short", [&](const QString& qm) { damage(qm, [](QByteArray& b) { b.truncate(b.size() / 2); }); }},
      {"no check beside it", [](const QString& qm) { QFile::remove(qm + QStringLiteral(".sha256")); }},
      {"another file's check",
       [](const QString& qm) {
         QFile::remove(qm + QStringLiteral(".sha256"));
         QFile::copy(Shipped() + QStringLiteral("/quintaro_de.qm.sha256"), qm + QStringLiteral(".sha256"));
       }},
  };
  const QByteArray savedLanguage = qgetenv("LANGUAGE");
  qputenv("LANGUAGE", "fr");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString qm = dir.filePath(QStringLiteral("quintaro_fr.qm"));
    ASSERT_TRUE(QFile::copy(Shipped() + QStringLiteral("/quintaro_fr.qm"), qm));
    ASSERT_TRUE(QFile::copy(Shipped() + QStringLiteral("/quintaro_fr.qm.sha256"), qm + QStringLiteral(".sha256")));
    if (c.spoil) c.spoil(qm);
    testing::internal::CaptureStderr();
    {
      const TInstalledTranslations installed = InstallTranslations(dir.path());
      const QString caption = QCoreApplication::translate("TfrmNew", "Quintaro - New Game");
      if (!c.spoil) {
        EXPECT_EQ(installed.language, "fr");
        EXPECT_NE(caption, english);
      } else {
        EXPECT_EQ(installed.language, "");
        EXPECT_FALSE(installed.game);
        EXPECT_EQ(caption, english);
      }
    }
    const std::string said = testing::internal::GetCapturedStderr();
    if (!c.spoil) {
      EXPECT_EQ(said, "");
    } else {
      EXPECT_EQ(said, "quintaro: the translation " + QFile::encodeName(qm).toStdString() +
                          " is damaged or incomplete, so the game starts in English; reinstall the game to repair it\n");
    }
  }
  qputenv("LANGUAGE", savedLanguage);
  EXPECT_EQ(QCoreApplication::translate("TfrmNew", "Quintaro - New Game"), english) << "left installed";
}

TEST(Translations, EachShippedFileLoadsAndSpeaksItsLanguage) {
  const QStringList files = QDir(Shipped()).entryList({QStringLiteral("quintaro_*.qm")}, QDir::Files);
  EXPECT_GE(files.size(), 1);
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    QTranslator translator;
    const std::optional<QByteArray> bytes = LoadTranslation(translator, Shipped() + QLatin1Char('/') + file);
    ASSERT_TRUE(bytes) << "its check does not match";
    // The new-game dialog's caption is translated in every language.
    const QString caption = translator.translate("TfrmNew", "Quintaro - New Game");
    EXPECT_FALSE(caption.isEmpty());
    EXPECT_NE(caption, QStringLiteral("Quintaro - New Game"));
    EXPECT_EQ(translator.translate("TfrmMain", "Player %1 - %2").count(QStringLiteral("%2")), 1);
  }
}

}  // namespace

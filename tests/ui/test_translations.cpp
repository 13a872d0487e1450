// Which translation a desktop's languages choose, and the translations as
// the build leaves them beside the program.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QTemporaryDir>
#include <QTranslator>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "registry/Location.h"
#include "store/Reports.h"
#include "support/Fixture.h"
#include "ui/New.h"
#include "ui/Translations.h"
#include "widgets/Mirror.h"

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
      {{"pt-PT"}, "pt_PT"},  // European Portuguese has its own, not Brazil's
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

// Where the game has no file for the very language asked, a desktop user
// expects the nearest written form: the same script before the same
// language in another one, Portugal's Portuguese before Brazil's. The files
// here are stand-ins: only their names count.
TEST(Translations, ANeighbouringFormOfTheLanguageStandsInForOneMissing) {
  struct TCase {
    QStringList files;
    QString asked;
    QString chosen;
  } const cases[] = {
      {{"pt_BR", "pt_PT"}, "pt-PT", "pt_PT"},
      {{"pt_BR", "pt_PT"}, "pt-BR", "pt_BR"},
      {{"pt_BR", "pt_PT"}, "pt", "pt_BR"},
      {{"pt_BR", "pt_PT"}, "pt-AO", "pt_PT"},  // Angola writes as Portugal does
      {{"pt_BR"}, "pt-PT", "pt_BR"},
      {{"pt_BR"}, "pt", "pt_BR"},
      {{"pt_PT"}, "pt-BR", ""},  // Brazil does not take Portugal's spelling
      {{"zh_CN", "zh_TW"}, "zh-HK", "zh_TW"},
      {{"zh_CN", "zh_TW"}, "zh-MO", "zh_TW"},
      {{"zh_CN", "zh_TW"}, "zh-Hant", "zh_TW"},
      {{"zh_CN", "zh_TW"}, "zh_Hant_HK", "zh_TW"},
      {{"zh_CN", "zh_TW"}, "zh-SG", "zh_CN"},
      {{"zh_CN", "zh_TW"}, "zh", "zh_CN"},
      {{"zh_CN", "zh_TW", "zh_HK"}, "zh-HK", "zh_HK"},  // its own, where there is one
      {{"zh_CN"}, "zh-TW", ""},  // never the other script's characters
      {{"zh_TW"}, "zh-SG", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE((c.files.join(u',') + QStringLiteral(" <- ") + c.asked).toStdString());
    QTemporaryDir dir;
    for (const QString& file : c.files) {
      QFile qm(dir.filePath(QStringLiteral("quintaro_") + file + QStringLiteral(".qm")));
      ASSERT_TRUE(qm.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(ChooseTranslation({c.asked}, dir.path()), c.chosen);
  }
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
    // Qt lays the windows out in the direction the translation names.
    const QString language = file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
    EXPECT_EQ(translator.translate("QGuiApplication", "QT_LAYOUT_DIRECTION"),
              QLocale(language).textDirection() == Qt::RightToLeft ? "RTL" : "LTR");
  }
}

// Every box about the store, in every language the game ships: in the
// player's words, with the folder it is about, and without the names the
// store gives its parts inside (which mean nothing to a player).
TEST(Translations, TheStoresMessagesSayWhereInEveryLanguage) {
  using registry::TRegFailure;
  const QString folder = QDir::toNativeSeparators(QFileInfo(registry::RegistryFilePath()).path());
  ASSERT_FALSE(folder.isEmpty());
  const TStoreReport reports[] = {
      {TStoreFailure::CurPlayerNotCreated, {}, TRegFailure::Damaged},
      {TStoreFailure::HighScoresNotCreated, {}, TRegFailure::None},
      {TStoreFailure::SetupFailed, QStringLiteral("Failed to set data for 'HS3Value'")},
      {TStoreFailure::NamesNotSaved, {}, TRegFailure::Busy},
      {TStoreFailure::NamesWriteFailed, QStringLiteral("Failed to set data for 'Name'")},
      {TStoreFailure::HighScoresNotOpened, {}, TRegFailure::Unavailable},
      {TStoreFailure::HighScoreWriteFailed, QStringLiteral("Failed to set data for 'HS1Name'")},
      {TStoreFailure::ReadOnly, registry::RegistryFilePath()},
  };
  std::map<TStoreFailure, QString> english;
  for (const TStoreReport& report : reports) english[report.Failure] = StoreMessage(report);
  // The game's English is the system's own, the registry's report included.
  EXPECT_TRUE(english[TStoreFailure::CurPlayerNotCreated].startsWith(
      QStringLiteral("Error Creating Registry Value:\rQuintaro - Current User\r\r")));
  EXPECT_TRUE(english[TStoreFailure::HighScoreWriteFailed].startsWith(
      QStringLiteral("Could not save the high score:\r\nFailed to set data for 'HS1Name'\r\r")));

  const QByteArray savedLanguage = qgetenv("LANGUAGE");
  const QStringList shipped = QDir(Shipped()).entryList({QStringLiteral("quintaro_*.qm")});
  ASSERT_FALSE(shipped.isEmpty());
  for (const QString& file : shipped) {
    const QString language = file.mid(9, file.size() - 9 - 3);
    SCOPED_TRACE(language.toStdString());
    qputenv("LANGUAGE", language.toUtf8());
    const TInstalledTranslations installed = InstallTranslations(Shipped());
    ASSERT_EQ(installed.language, language);
    for (const TStoreReport& report : reports) {
      const QString message = StoreMessage(report);
      SCOPED_TRACE(message.toStdString());
      EXPECT_NE(message, english[report.Failure]);
      EXPECT_TRUE(message.contains(folder));
      for (const char* inner : {"Registry", "HighScores", "High Scores", "Current User", "CurPlayer"}) {
        EXPECT_FALSE(message.contains(QLatin1String(inner))) << inner;
      }
      // Nor the registry's English report, which names the value it failed on.
      if (report.Failure != TStoreFailure::ReadOnly) {
        EXPECT_FALSE(message.contains(QLatin1String("Failed to set data")));
      }
    }
  }
  qputenv("LANGUAGE", savedLanguage);
}

// The high-scores window's two buttons answer to Alt and the letter each
// translation marks: one letter each, and never the same one.
TEST(Translations, TheHighScoresButtonsKeepTwoKeysOfTheirOwn) {
  const QByteArray savedLanguage = qgetenv("LANGUAGE");
  for (const QString& file : QDir(Shipped()).entryList({QStringLiteral("quintaro_*.qm")})) {
    const QString language = file.mid(9, file.size() - 9 - 3);
    SCOPED_TRACE(language.toStdString());
    qputenv("LANGUAGE", language.toUtf8());
    const TInstalledTranslations installed = InstallTranslations(Shipped());
    ASSERT_EQ(installed.language, language);
    QList<QKeyCombination> keys;
    for (const char* text : {"&New Game", "&Close"}) {
      const QString caption = QCoreApplication::translate("TfrmHighScores", text);
      EXPECT_EQ(caption.count(QLatin1Char('&')), 1) << caption.toStdString();
      const QKeySequence key = QKeySequence::mnemonic(caption);
      ASSERT_FALSE(key.isEmpty()) << caption.toStdString();
      keys << key[0];
    }
    EXPECT_NE(keys[0], keys[1]);
  }
  qputenv("LANGUAGE", savedLanguage);
}

// A translation read from right to left mirrors the windows built after it
// is installed, the first ones included: Qt itself would only turn once the
// event loop runs. The translation here is a stand-in made for the test.
class TranslationsInWindows : public QuintaroTest {};

TEST_F(TranslationsInWindows, ARightToLeftTranslationMirrorsTheFirstWindows) {
  QTemporaryDir dir;
  const QString ts = dir.filePath(QStringLiteral("quintaro_he.ts"));
  {
    QFile file(ts);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context><name>QGuiApplication</name>
<message><source>QT_LAYOUT_DIRECTION</source><translation>RTL</translation></message></context>
<context><name>TfrmNew</name>
<message><source>Start</source><translation>)" "\xd7\x94\xd7\xaa\xd7\x97\xd7\x9c" R"(</translation></message></context>
</TS>
)");
  }
  QString lrelease = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
  if (!QFileInfo(lrelease).isExecutable()) lrelease = QStandardPaths::findExecutable(QStringLiteral("lrelease-qt6"));
  ASSERT_FALSE(lrelease.isEmpty()) << "Qt's lrelease is missing (qt6-l10n-tools)";
  const QString qm = dir.filePath(QStringLiteral("quintaro_he.qm"));
  ASSERT_EQ(QProcess::execute(lrelease, {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm}), 0);
  {
    QFile file(qm);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QFile check(qm + QStringLiteral(".sha256"));
    ASSERT_TRUE(check.open(QIODevice::WriteOnly));
    check.write(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
  }

  const QByteArray savedLanguage = qgetenv("LANGUAGE");
  qputenv("LANGUAGE", "he");
  ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  {
    const TInstalledTranslations installed = InstallTranslations(dir.path());
    EXPECT_EQ(installed.language, "he");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    TfrmNew dialog(nullptr);
    EXPECT_TRUE(dialog.isRightToLeft());
    EXPECT_TRUE(widgets::IsMirrored(&dialog));
    EXPECT_EQ(dialog.btnOK->geometry(), QRect(749 - 569 - 137, 335, 137, 33));
    EXPECT_EQ(dialog.btnOK->text(), QString::fromUtf8("\xd7\x94\xd7\xaa\xd7\x97\xd7\x9c"));
  }
  qputenv("LANGUAGE", savedLanguage);
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

}  // namespace

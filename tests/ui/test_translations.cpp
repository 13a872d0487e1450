// Which translation a desktop's languages choose, and the translations as
// the build leaves them beside the program.
#include <gtest/gtest.h>
#include <QDir>
#include <QTranslator>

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
      {{"sv-SE", "nl-NL"}, "nl"},  // a language without a translation is passed over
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

TEST(Translations, EachShippedFileLoadsAndSpeaksItsLanguage) {
  const QStringList files = QDir(Shipped()).entryList({QStringLiteral("quintaro_*.qm")}, QDir::Files);
  EXPECT_GE(files.size(), 1);
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    QTranslator translator;
    ASSERT_TRUE(translator.load(file, Shipped()));
    // The new-game dialog's caption is translated in every language.
    const QString caption = translator.translate("TfrmNew", "Quintaro - New Game");
    EXPECT_FALSE(caption.isEmpty());
    EXPECT_NE(caption, QStringLiteral("Quintaro - New Game"));
    EXPECT_EQ(translator.translate("TfrmMain", "Player %1 - %2").count(QStringLiteral("%2")), 1);
  }
}

}  // namespace

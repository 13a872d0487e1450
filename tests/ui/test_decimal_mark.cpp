// The advice's numbers in the language the game's texts are shown in: its
// decimal mark, and ASCII digits whatever the language's own.
#include <gtest/gtest.h>
#include <QString>

#include "support/Fixture.h"
#include "ui/DecimalMark.h"
#include "ui/Translations.h"
#include "ui/mainwindow/AdviceTexts.h"

namespace {

// Arabic's locale writes its own digits, with a mark of their own: beside
// the game's ASCII digits it takes the point.
TEST(DecimalMark, IsTheLanguagesWhereItWritesAsciiDigits) {
  const struct {
    const char* language;
    const char* mark;
  } cases[] = {
      {"", "."},   {"de", ","},    {"fr", ","}, {"pt_BR", ","}, {"ru", ","},
      {"ja", "."}, {"zh_TW", "."}, {"he", "."}, {"ar", "."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DecimalMark(QString::fromLatin1(c.language)), QString::fromLatin1(c.mark)) << c.language;
}

// The latest translation installed is the one shown; removed, the one
// before it is shown again.
TEST(DecimalMark, TheAdviceNumbersFollowTheTranslationShown) {
  const QString before = ShownLanguage();
  const QByteArray savedLanguage = qgetenv("LANGUAGE");
  const QString dir = GameDir() + QStringLiteral("translations");
  {
    qputenv("LANGUAGE", "de");
    const TInstalledTranslations german = InstallTranslations(dir);
    ASSERT_EQ(german.language, "de");
    EXPECT_EQ(ExpectedPoints(188.14), "188,1");
    EXPECT_EQ(ExpectedPoints(2.26), "2,3");
    {
      qputenv("LANGUAGE", "ja");
      const TInstalledTranslations japanese = InstallTranslations(dir);
      ASSERT_EQ(japanese.language, "ja");
      EXPECT_EQ(ExpectedPoints(188.14), "188.1");
    }
    EXPECT_EQ(ShownLanguage(), "de");
    EXPECT_EQ(ExpectedPoints(14.0), "14,0");
  }
  qputenv("LANGUAGE", savedLanguage);
  EXPECT_EQ(ShownLanguage(), before);
}

}  // namespace

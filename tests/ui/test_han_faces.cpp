// The Han characters of the sheet in the forms the game's language writes
// them, whatever the desktop's locale says (the tests run under the
// machine's LANG, C or English in CI, where fontconfig would take the
// Japanese forms for every language).
#include <gtest/gtest.h>
#include <QApplication>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "ui/Translations.h"
#include "widgets/Fonts.h"

namespace {

// The faces Qt draws the text with, as fontconfig chose them.
QStringList FacesDrawing(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList faces;
  for (const QGlyphRun& run : layout.glyphRuns()) faces << run.rawFont().familyName();
  return faces;
}

// The game's language again once a test has chosen others.
struct TRestoreFaces {
  ~TRestoreFaces() { widgets::FollowLanguageInFaces(ChooseTranslation(WrittenLanguages(), TranslationsDir())); }
};

TEST(HanFaces, FollowTheTranslationInUseNotTheDesktopsLocale) {
  TRestoreFaces restore;
  struct TCase {
    const char* language;  // the translation's name; its file need not be there
    const char* face;
  } const cases[] = {
      {"zh_CN", "Noto Sans CJK SC"}, {"zh_TW", "Noto Sans CJK TC"}, {"ja", "Noto Sans CJK JP"},
      {"ko", "Noto Sans CJK KR"},    {"zh_CN", "Noto Sans CJK SC"},  // and back after another
  };
  // 葫芦 and 骨 differ in their Simplified, Traditional and Japanese forms.
  const QString han = QStringLiteral("葫芦骨");
  int size = 20;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.language);
    ASSERT_EQ(widgets::HanFace(QLatin1String(c.language)), QLatin1String(c.face)) << "fonts-noto-cjk is missing";
    widgets::FollowLanguageInFaces(QLatin1String(c.language));
    // Qt keeps a face once resolved for a font: each case asks at sizes
    // of its own. The sheet's faces, bold and regular, and the desktop's.
    ++size;
    QFont desktop = QApplication::font();
    desktop.setPixelSize(size);
    for (const QFont& font : {widgets::LayoutFont(widgets::kArial, size, true),
                              widgets::LayoutFont(widgets::kTahoma, size, true),
                              widgets::LayoutFont(widgets::kSegoeSemibold, size, true),
                              widgets::LayoutFont(widgets::kArial, size), desktop}) {
      const QStringList faces = FacesDrawing(han, font);
      ASSERT_FALSE(faces.isEmpty());
      // Families named by substitution come back as Qt keeps them, in lower case.
      for (const QString& face : faces)
        EXPECT_EQ(face.toLower().toStdString(), QString::fromLatin1(c.face).toLower().toStdString())
            << font.family().toStdString();
    }
  }
  // A language of another script brings no Han face of its own.
  for (const char* language : {"", "de", "ru", "ar"}) EXPECT_EQ(widgets::HanFace(QLatin1String(language)), "");
}

}  // namespace

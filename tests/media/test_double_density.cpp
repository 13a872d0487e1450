// The variants for screens of twice the pixel density, beside the pictures.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include "media/Pictures.h"
#include "support/Fixture.h"

namespace {

TEST(DoubleDensity, TheVariantIsNamedBesideItsPicture) {
  EXPECT_EQ(media::DoubleDensityName(QStringLiteral("/game/Images/Mute.bmp")), "/game/Images/Mute@2x.bmp");
  EXPECT_EQ(media::DoubleDensityName(QStringLiteral(":/pictures/banner.jpg")), ":/pictures/banner@2x.jpg");
  EXPECT_EQ(media::DoubleDensityName(QStringLiteral("/a.b/Mute")), "/a.b/Mute@2x");
}

// The largest pixmap an icon holds, in device pixels.
QSize Sharpest(const QIcon& icon, const QSize& logical) { return icon.pixmap(logical, 2.0).size(); }

class GlyphVariants : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FDir.isValid()); }
  QString Copy(const char* name, const char* as = nullptr) {
    const QString target = FDir.filePath(QLatin1String(as ? as : name));
    EXPECT_TRUE(QFile::copy(GameDir() + QStringLiteral("Images/") + QLatin1String(name), target));
    return target;
  }
  QString Path(const char* name) const { return FDir.filePath(QLatin1String(name)); }

 private:
  QTemporaryDir FDir;
};

TEST_F(GlyphVariants, AGlyphFileWithItsVariantGivesBothDensities) {
  const QString mute = Copy("Mute.bmp");
  Copy("Mute@2x.bmp");
  const QIcon icon = media::LoadGlyphIcon(mute);
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.pixmap(QSize(24, 24), 1.0).toImage(), media::LoadGlyph(mute).toImage())
      << "the designed glyph, unscaled, on an ordinary screen";
  const QPixmap sharp = icon.pixmap(QSize(24, 24), 2.0);
  EXPECT_EQ(sharp.size(), QSize(48, 48));
  EXPECT_EQ(sharp.toImage().convertToFormat(QImage::Format_ARGB32),
            media::LoadGlyph(Path("Mute@2x.bmp")).toImage().convertToFormat(QImage::Format_ARGB32))
      << "drawn from the variant, its white transparent as well";
  EXPECT_EQ(qAlpha(sharp.toImage().pixel(0, 47)), 0);
}

TEST_F(GlyphVariants, WithoutAUsableVariantTheGlyphIsTheFileAlone) {
  // Missing, or not twice the size: the ordinary glyph, scaled up where needed.
  const QString sound = Copy("Sound.bmp");
  EXPECT_EQ(Sharpest(media::LoadGlyphIcon(sound), QSize(24, 24)), QSize(24, 24));
  Copy("Mute.bmp", "Sound@2x.bmp");
  EXPECT_EQ(Sharpest(media::LoadGlyphIcon(sound), QSize(24, 24)), QSize(24, 24));
  // The variant alone is no glyph: the button keeps what it has.
  Copy("Mute@2x.bmp");
  EXPECT_TRUE(media::LoadGlyphIcon(Path("Mute.bmp")).isNull());
}

TEST(DoubleDensity, BuiltInGlyphsCarryTheirVariantOnAnyScreen) {
  // Taken at once, not only when the first screen is dense: a window moved
  // to a denser screen stays sharp.
  for (const char* glyph : {":/glyphs/trophy.png", ":/glyphs/speaker.png", ":/glyphs/about.png"}) {
    SCOPED_TRACE(glyph);
    const QIcon icon = media::ReadIcon(QLatin1String(glyph));
    EXPECT_EQ(icon.pixmap(QSize(24, 24), 1.0).size(), QSize(24, 24));
    EXPECT_EQ(Sharpest(icon, QSize(24, 24)), QSize(48, 48));
  }
  EXPECT_TRUE(media::ReadIcon(QStringLiteral(":/glyphs/none.png")).isNull());
}

TEST(DoubleDensity, APictureIsTakenForTheDensityOfItsScreen) {
  const QString banner = QStringLiteral(":/pictures/banner.jpg");
  const QPixmap plain = media::ReadPixmap(banner, 1.0);
  EXPECT_EQ(plain.size(), QSize(750, 285));
  EXPECT_EQ(plain.devicePixelRatio(), 1.0);
  for (qreal ratio : {1.25, 1.5, 2.0}) {
    const QPixmap sharp = media::ReadPixmap(banner, ratio);
    EXPECT_EQ(sharp.size(), QSize(1500, 570)) << ratio;
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(750, 285)) << ratio;
  }
  // Without a variant, the picture itself at any density.
  EXPECT_EQ(media::ReadPixmap(QStringLiteral(":/icons/quintaro.png"), 2.0).size(), QSize(128, 128));
  EXPECT_TRUE(media::ReadPixmap(QStringLiteral(":/pictures/none.jpg"), 2.0).isNull());
}

}  // namespace

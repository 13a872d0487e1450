// The pictures and sounds the build draws and synthesises: what a player
// sees and hears, checked on the files themselves.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <functional>

#include "media/Pictures.h"
#include "media/Pips.h"
#include "sound/Decode.h"
#include "sound/Sound.h"
#include "support/Fixture.h"

namespace {

QImage GamePicture(const QString& name) { return media::ReadPicture(GameDir() + QStringLiteral("Images/") + name); }

double MeanGrey(const QImage& image) {
  double sum = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) sum += qGray(image.pixel(x, y));
  return sum / (image.width() * image.height());
}

// The share of pixels that pass a test.
double Share(const QImage& image, const std::function<bool(QColor)>& test) {
  int hits = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) hits += test(image.pixelColor(x, y));
  return static_cast<double>(hits) / (image.width() * image.height());
}

bool IsBlack(QColor c) { return c.alpha() > 200 && c.red() < 50 && c.green() < 50 && c.blue() < 50; }
bool IsWhite(QColor c) { return c.alpha() > 200 && c.red() > 230 && c.green() > 230 && c.blue() > 230; }
bool IsRed(QColor c) { return c.alpha() > 200 && c.red() > 130 && c.green() < 70 && c.blue() < 70; }

TEST(GameFiles, EachDieFaceShowsItsNumberOfPipsAtLeastTwiceTheShownSize) {
  for (int face = 1; face <= 6; ++face) {
    SCOPED_TRACE(face);
    const QImage die = GamePicture(QStringLiteral("Dice%1.jpg").arg(face));
    ASSERT_FALSE(die.isNull());
    EXPECT_EQ(die.width(), die.height());
    EXPECT_GE(die.width(), 2 * 76);
    EXPECT_EQ(CountPips(die), face);
  }
}

TEST(GameFiles, PressedRollPictureLooksPushedIn) {
  const QImage normal = GamePicture(QStringLiteral("DiceRoll.jpg"));
  const QImage pressed = GamePicture(QStringLiteral("DiceRoll2.jpg"));
  ASSERT_FALSE(normal.isNull());
  ASSERT_FALSE(pressed.isNull());
  EXPECT_EQ(normal.size(), pressed.size());
  EXPECT_GE(normal.width(), 2 * 76);
  EXPECT_GT(Share(normal, IsRed), 0.3);                // a red button...
  EXPECT_GT(Share(normal, IsWhite), 0.05);             // ...with white dice and lettering on it
  EXPECT_LT(MeanGrey(pressed), MeanGrey(normal) - 8);  // darker once sunk into the panel
}

TEST(GameFiles, SoundButtonGlyphsAre24BitBitmapsOnWhite) {
  // Each beside its variant for twice the pixel density.
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    const QString suffix = scale == 1 ? QStringLiteral(".bmp") : QStringLiteral("@2x.bmp");
    const QImage sound = GamePicture(QStringLiteral("Sound") + suffix);
    const QImage mute = GamePicture(QStringLiteral("Mute") + suffix);
    for (const QImage& glyph : {sound, mute}) {
      ASSERT_FALSE(glyph.isNull());
      EXPECT_EQ(glyph.size(), QSize(24, 24) * scale);
      EXPECT_FALSE(glyph.hasAlphaChannel());
      EXPECT_EQ(glyph.pixelColor(0, glyph.height() - 1), QColor(Qt::white));  // the colour drawn transparent
      EXPECT_GT(Share(glyph, IsBlack), 0.1);                                  // the loudspeaker
    }
    EXPECT_EQ(Share(sound, IsRed), 0.0);
    EXPECT_GT(Share(mute, IsRed), 0.03);  // the stroke that crosses it out
  }
}

struct BuiltIn {
  const char* path;
  QSize size;
  std::function<bool(QColor)> ground;  // the colour of the corners
  std::function<bool(QColor)> ink;     // the colour of what is drawn on it
  double minInk;
};

TEST(GameFiles, PicturesBuiltIntoTheProgram) {
  auto clear = [](QColor c) { return c.alpha() == 0; };
  const BuiltIn pictures[] = {
      {":/glyphs/undo.png", {48, 24}, clear, IsBlack, 0.04},
      {":/glyphs/undo@2x.png", {96, 48}, clear, IsBlack, 0.04},
      {":/glyphs/trophy.png", {24, 24}, clear, IsBlack, 0.15},
      {":/glyphs/trophy@2x.png", {48, 48}, clear, IsBlack, 0.15},
      {":/glyphs/speaker.png", {24, 24}, clear, IsBlack, 0.15},
      {":/glyphs/speaker@2x.png", {48, 48}, clear, IsBlack, 0.15},
      {":/glyphs/about.png", {24, 24}, clear, IsBlack, 0.4},
      {":/glyphs/about@2x.png", {48, 48}, clear, IsBlack, 0.4},
      {":/icons/quintaro.png", {128, 128}, clear, IsWhite, 0.05},
      {":/pictures/banner.jpg", {750, 285}, IsWhite, IsBlack, 0.1},
      {":/pictures/banner@2x.jpg", {1500, 570}, IsWhite, IsBlack, 0.1},
      {":/pictures/celebration.jpg", {649, 272}, IsRed, IsBlack, 0.1},
      {":/pictures/celebration@2x.jpg", {1298, 544}, IsRed, IsBlack, 0.1},
  };
  for (const BuiltIn& p : pictures) {
    SCOPED_TRACE(p.path);
    const QImage image = media::ReadPicture(QLatin1String(p.path));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), p.size);
    EXPECT_TRUE(p.ground(image.pixelColor(0, image.height() - 1)));
    EXPECT_TRUE(p.ground(image.pixelColor(image.width() - 1, 0)));
    EXPECT_GT(Share(image, p.ink), p.minInk);
  }
  // The grey half of the undo strip is the disabled look: no black in it.
  const QImage undo = media::ReadPicture(QStringLiteral(":/glyphs/undo.png"));
  EXPECT_EQ(Share(undo.copy(24, 0, 24, 24), IsBlack), 0.0);
  // The i on the information sign is white, not a hole.
  EXPECT_GT(Share(media::ReadPicture(QStringLiteral(":/glyphs/about.png")), IsWhite), 0.03);
  EXPECT_GT(Share(media::ReadPicture(QStringLiteral(":/icons/quintaro.png")), IsRed), 0.4);
}

struct TClip {
  double seconds = 0;
  double peak = 0;  // of full scale
  int impacts = 0;  // sharp rises of the level
};

// Measured as the game plays it: decoded as the game decodes it.
TClip Measure(const QString& name) {
  TClip clip;
  QFile file(GameDir() + QStringLiteral("Sounds/") + name);
  if (!file.open(QIODevice::ReadOnly)) return clip;
  const QByteArray bytes = file.readAll();
  const std::optional<sound::TClip> decoded = sound::DecodeSound(bytes);
  if (!decoded) return clip;
  EXPECT_EQ(decoded->format.channels, 1);
  const std::vector<std::int16_t>& mono = decoded->samples;
  const int rate = decoded->format.rate;
  const int count = static_cast<int>(mono.size());
  clip.seconds = static_cast<double>(count) / rate;
  const int bin = rate / 1000;
  std::vector<double> levels;
  for (int start = 0; start + bin <= count; start += bin) {
    int loudest = 0;
    for (int i = start; i < start + bin; ++i) loudest = std::max(loudest, std::abs(static_cast<int>(mono[i])));
    levels.push_back(loudest / 32768.0);
    clip.peak = std::max(clip.peak, levels.back());
  }
  for (size_t i = 6; i + 1 < levels.size(); ++i) {
    const double before =
        *std::min_element(levels.begin() + static_cast<long>(i) - 6, levels.begin() + static_cast<long>(i));
    if (levels[i] > 0.08 && levels[i] > levels[i - 1] && levels[i] >= levels[i + 1] && levels[i] > 1.5 * before)
      ++clip.impacts;
  }
  return clip;
}

TEST(GameFiles, SoundsHaveTheirLengthsAndAnAudibleLevelWithoutClipping) {
  struct Expected {
    const char* name;
    double minSeconds, maxSeconds;
  };
  // The rattles hold the game while they play: under a second each.
  const Expected sounds[] = {
      {"DiceRattle1.wav", 0.4, 1.0}, {"DiceRattle2.wav", 0.3, 1.0}, {"Hold.wav", 0.02, 0.2},
      {"Release.wav", 0.02, 0.2},    {"Select.wav", 0.2, 1.5},      {"Quintaro.wav", 2.5, 3.5},
  };
  for (const Expected& e : sounds) {
    SCOPED_TRACE(e.name);
    const TClip clip = Measure(QLatin1String(e.name));
    EXPECT_GE(clip.seconds, e.minSeconds);
    EXPECT_LE(clip.seconds, e.maxSeconds);
    EXPECT_GT(clip.peak, 0.25);  // -12 dBFS
    EXPECT_LT(clip.peak, 0.99);
  }
  // Three to five dice make a busier rattle than one or two.
  EXPECT_GT(Measure(QStringLiteral("DiceRattle1.wav")).impacts,
            Measure(QStringLiteral("DiceRattle2.wav")).impacts * 3 / 2);
}

TEST(GameFiles, HoldAndReleaseClicksSoundDifferent) {
  QFile hold(GameDir() + QStringLiteral("Sounds/Hold.wav"));
  QFile release(GameDir() + QStringLiteral("Sounds/Release.wav"));
  ASSERT_TRUE(hold.open(QIODevice::ReadOnly));
  ASSERT_TRUE(release.open(QIODevice::ReadOnly));
  EXPECT_NE(hold.readAll(), release.readAll());
}

// The generator lives in the build tree beside the game's folder.
TEST(GameFiles, GeneratorGivesTheSameFilesEveryTime) {
  const QString generator = QDir(GameDir()).absoluteFilePath(QStringLiteral("../tools/quintaro_assetgen"));
  ASSERT_TRUE(QFile::exists(generator));
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  QProcess run;
  run.start(generator, {out.filePath(QStringLiteral("game")), out.filePath(QStringLiteral("res")),
                        out.filePath(QStringLiteral("icons"))});
  ASSERT_TRUE(run.waitForFinished(60000));
  ASSERT_EQ(run.exitCode(), 0);
  int compared = 0;
  QDirIterator files(out.filePath(QStringLiteral("game")), QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString fresh = files.next();
    const QString relative = QDir(out.filePath(QStringLiteral("game"))).relativeFilePath(fresh);
    QFile a(fresh), b(GameDir() + relative);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly)) << relative.toStdString();
    EXPECT_TRUE(a.readAll() == b.readAll()) << relative.toStdString();
    ++compared;
  }
  EXPECT_EQ(compared, 18);  // every picture and sound beside the executable, with the two @2x glyphs
}

}  // namespace

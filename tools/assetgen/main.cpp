// Draws every picture and synthesises every sound the game ships with.
//
//   quintaro_assetgen <game dir> <resource dir> <icon dir>
//
// <game dir> receives Images/ and Sounds/ (the files beside the executable),
// <resource dir> the pictures built into the program, <icon dir> the
// application icon in the sizes a desktop asks for. The output depends on
// nothing but this program and the installed fonts.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "Dice.h"
#include "Glyphs.h"
#include "Icon.h"
#include "Sounds.h"
#include "Wordmarks.h"

namespace {

// The faces are shown at 76 px; three times that stays sharp on a high-DPI screen.
constexpr int kDieSize = 228;

int gFailures = 0;

void Check(bool ok, const QString& path) {
  if (ok) return;
  std::fprintf(stderr, "quintaro_assetgen: cannot write %s\n", qPrintable(path));
  ++gFailures;
}

void SaveImage(const QImage& image, const QString& path, const char* format, int quality = -1) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  Check(image.save(path, format, quality), path);
}

void SaveJpeg(const QImage& image, const QString& path) {
  SaveImage(image.convertToFormat(QImage::Format_RGB32), path, "JPG", 94);
}

// The glyphs in the program carry their transparency themselves; the two
// glyph files beside it are plain 24-bit bitmaps on white, as the game's
// loader expects.
void SaveGlyph(glyphs::Glyph glyph, const QString& base) {
  SaveImage(glyphs::Draw(glyph, 1, Qt::transparent), base + QStringLiteral(".png"), "PNG");
  SaveImage(glyphs::Draw(glyph, 2, Qt::transparent), base + QStringLiteral("@2x.png"), "PNG");
}

// Beside each glyph file lies its variant for twice the pixel density,
// "name@2x.bmp", which the game takes on screens that need it.
void SaveBitmap(glyphs::Glyph glyph, const QString& base) {
  SaveImage(glyphs::Draw(glyph, 1, Qt::white).convertToFormat(QImage::Format_RGB888), base + QStringLiteral(".bmp"),
            "BMP");
  SaveImage(glyphs::Draw(glyph, 2, Qt::white).convertToFormat(QImage::Format_RGB888), base + QStringLiteral("@2x.bmp"),
            "BMP");
}

// The undo strip: the normal look, then its grey copy for the disabled button.
QImage UndoStrip(int scale) {
  const int side = 24 * scale;
  QImage undo(2 * side, side, QImage::Format_ARGB32);
  undo.fill(Qt::transparent);
  QPainter p(&undo);
  p.drawImage(0, 0, glyphs::Draw(glyphs::Glyph::Undo, scale, Qt::transparent));
  p.drawImage(side, 0, glyphs::Draw(glyphs::Glyph::Undo, scale, Qt::transparent, QColor(128, 128, 128)));
  return undo;
}

void WriteGameFiles(const QString& dir) {
  const QString images = dir + QStringLiteral("/Images/");
  for (int face = 1; face <= 6; ++face)
    SaveJpeg(dice::DieFace(face, kDieSize), images + QStringLiteral("Dice%1.jpg").arg(face));
  SaveJpeg(dice::RollPicture(false, kDieSize), images + QStringLiteral("DiceRoll.jpg"));
  SaveJpeg(dice::RollPicture(true, kDieSize), images + QStringLiteral("DiceRoll2.jpg"));
  SaveBitmap(glyphs::Glyph::Speaker, images + QStringLiteral("Sound"));
  SaveBitmap(glyphs::Glyph::Muted, images + QStringLiteral("Mute"));

  const QString sounds = dir + QStringLiteral("/Sounds/");
  QDir().mkpath(sounds);
  auto wav = [&](const synth::Samples& samples, const char* name) {
    const QString path = sounds + QLatin1String(name);
    Check(synth::WriteWav(path, samples), path);
  };
  wav(sounds::DiceRattle(5, 0x5d1ce), "DiceRattle1.wav");
  wav(sounds::DiceRattle(2, 0x2d1ce), "DiceRattle2.wav");
  wav(sounds::HoldClick(), "Hold.wav");
  wav(sounds::ReleaseClick(), "Release.wav");
  wav(sounds::SelectChime(), "Select.wav");
  wav(sounds::Fanfare(), "Quintaro.wav");
}

void WriteResources(const QString& dir) {
  SaveGlyph(glyphs::Glyph::Trophy, dir + QStringLiteral("/glyphs/trophy"));
  SaveGlyph(glyphs::Glyph::Speaker, dir + QStringLiteral("/glyphs/speaker"));
  SaveGlyph(glyphs::Glyph::About, dir + QStringLiteral("/glyphs/about"));
  SaveImage(UndoStrip(1), dir + QStringLiteral("/glyphs/undo.png"), "PNG");
  SaveImage(UndoStrip(2), dir + QStringLiteral("/glyphs/undo@2x.png"), "PNG");
  // The window's icon: the small sizes too, so that a window manager that
  // shows it small gets the drawing made for that size, not a shrunk one.
  SaveImage(icon::Draw(128), dir + QStringLiteral("/icons/quintaro.png"), "PNG");
  for (int size : icon::kWindowSizes)
    SaveImage(icon::Draw(size), dir + QStringLiteral("/icons/quintaro-%1.png").arg(size), "PNG");
  SaveJpeg(wordmarks::Banner(1), dir + QStringLiteral("/pictures/banner.jpg"));
  SaveJpeg(wordmarks::Banner(2), dir + QStringLiteral("/pictures/banner@2x.jpg"));
  SaveJpeg(wordmarks::Celebration(1), dir + QStringLiteral("/pictures/celebration.jpg"));
  SaveJpeg(wordmarks::Celebration(2), dir + QStringLiteral("/pictures/celebration@2x.jpg"));
  // Lossless: the game draws on them and scales the result once.
  SaveImage(dice::RollPicture(false, kDieSize, QString()), dir + QStringLiteral("/pictures/roll-blank.png"), "PNG");
  SaveImage(dice::RollPicture(true, kDieSize, QString()), dir + QStringLiteral("/pictures/roll-blank-pressed.png"),
            "PNG");
}

void WriteIcons(const QString& dir) {
  for (int size : icon::kSizes)
    SaveImage(icon::Draw(size), dir + QStringLiteral("/hicolor/%1x%1/apps/quintaro.png").arg(size), "PNG");
}

// Qt warns that a headless build machine has no runtime folder; nothing
// here needs one, and the warning would only clutter the build log.
void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths:"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
  // Fonts need a GUI application, but nothing here needs a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietHandler);
  QGuiApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <game dir> <resource dir> <icon dir>\n", argv[0]);
    return EXIT_FAILURE;
  }
  WriteGameFiles(QString::fromLocal8Bit(argv[1]));
  WriteResources(QString::fromLocal8Bit(argv[2]));
  WriteIcons(QString::fromLocal8Bit(argv[3]));
  return gFailures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

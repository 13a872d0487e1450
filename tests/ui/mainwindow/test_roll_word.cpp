// The red roll picture says its word in the player's language: the files'
// English in English, each translation's own word drawn on the wordless
// pictures otherwise, fitted to the word's place in both looks.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTranslator>
#include <algorithm>
#include <optional>

#include "media/GameFiles.h"
#include "media/Pictures.h"
#include "media/RollWord.h"
#include "support/Fixture.h"
#include "support/MainProbe.h"
#include "ui/Main.h"
#include "ui/Translations.h"
#include "ui/mainwindow/Controls.h"

namespace {

QString Shipped() { return GameDir() + QStringLiteral("translations"); }

// The box of the pixels in which two pictures of one size differ.
QRect Changed(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
  QRect box;
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col)
      if (x.pixel(col, row) != y.pixel(col, row)) box |= QRect(col, row, 1, 1);
  return box;
}

// Every shipped translation's word, and words longer than any of them, as
// a word fitted to its place: within it (the letters' shadow and heavy
// stroke a few pixels more), clear of the dice above, and as large as the
// place allows in one direction at least.
TEST(RollWord, EachLanguagesWordFitsItsPlaceInBothLooks) {
  QStringList words{QStringLiteral("WÜRFELN"), QStringLiteral("БРОСИТЬ"), QStringLiteral("ZWÓJŻĘŚĆ"),
                    QStringLiteral("掷骰"), QStringLiteral("ارم"), QStringLiteral("HÁZZÁLÉPÉSEK")};
  for (const QString& file : QDir(Shipped()).entryList({QStringLiteral("quintaro_*.qm")}, QDir::Files)) {
    QTranslator translator;
    // The translator reads the file's bytes for as long as it lives.
    const std::optional<QByteArray> bytes = LoadTranslation(translator, Shipped() + QLatin1Char('/') + file);
    ASSERT_TRUE(bytes);
    const QString word = translator.translate("TfrmMain", "ROLL");
    EXPECT_FALSE(word.isEmpty()) << file.toStdString();
    words << word;
  }
  for (const bool pressed : {false, true}) {
    const QImage blank(pressed ? media::kBlankRollPressedPicture : media::kBlankRollPicture);
    ASSERT_FALSE(blank.isNull());
    const int side = blank.width();
    const QRectF place = media::RollWordBox(side, pressed);
    const int margin = int(side * 0.03);  // the shadow's offset and the stroke
    for (const QString& word : words) {
      SCOPED_TRACE((word + (pressed ? QStringLiteral(", pressed") : QString())).toStdString());
      const QImage drawn = media::RollPictureWithWord(word, pressed, QSize());
      ASSERT_EQ(drawn.size(), blank.size());
      if (const QByteArray dir = qgetenv("QUINTARO_RENDER_DIR"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        drawn.save(QDir(QString::fromLocal8Bit(dir))
                       .filePath(QStringLiteral("roll-%1%2.png").arg(word, pressed ? QStringLiteral("-pressed") : "")));
      }
      const QRect ink = Changed(blank, drawn);
      ASSERT_FALSE(ink.isEmpty()) << "no word drawn";
      EXPECT_TRUE(place.toAlignedRect().adjusted(-margin, -margin, margin, margin).contains(ink))
          << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
      EXPECT_GE(std::max(ink.width() / place.width(), ink.height() / place.height()), 0.95) << "not fitted";
    }
  }
}

class RollWordShown : public MainWindowTest {};

// In English the pictures are the files as they are; under a translation
// the word is drawn, and the 76 px picture shows it no smaller than small
// print, even in the longest of the languages' words.
TEST_F(RollWordShown, TheFilesInEnglishTheTranslatedWordOtherwise) {
  const QSize box = media::DiePictureBox();
  const QImage file = media::ReadPicture(GameDir() + media::kRollFile, box);
  const QImage pressedFile = media::ReadPicture(GameDir() + media::kRollPressedFile, box);
  ASSERT_FALSE(file.isNull());
  w->LoadAssets();
  EXPECT_EQ(Session(w).FRollPic.toImage().convertToFormat(QImage::Format_RGB32),
            file.convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(Session(w).FRollPicPressed.toImage().convertToFormat(QImage::Format_RGB32),
            pressedFile.convertToFormat(QImage::Format_RGB32));

  QTranslator german;
  const std::optional<QByteArray> bytes = LoadTranslation(german, Shipped() + QStringLiteral("/quintaro_de.qm"));
  ASSERT_TRUE(bytes);
  QCoreApplication::installTranslator(&german);
  w->LoadAssets();
  QCoreApplication::removeTranslator(&german);
  const QImage shown = Session(w).FRollPic.toImage();
  shown.save("/tmp/rtl/shown.png"); file.save("/tmp/rtl/file.png"); Session(w).FRollPicPressed.toImage().save("/tmp/rtl/pressed.png");
  EXPECT_EQ(shown.size(), file.size()) << "kept at the files' size";
  EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
            media::RollPictureWithWord(QStringLiteral("WÜRFELN"), false, box).convertToFormat(QImage::Format_RGB32));
  EXPECT_NE(Session(w).FRollPicPressed.toImage().convertToFormat(QImage::Format_RGB32),
            pressedFile.convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(Ui(w).imgDiceRoll->Picture().toImage().convertToFormat(QImage::Format_RGB32),
            shown.convertToFormat(QImage::Format_RGB32));

  // A missing file stays missing: no word is drawn in its place.
  Session(w).FAppDir = QDir::tempPath() + QStringLiteral("/no-such-game/");
  dialogs.SetFallback([](const widgets::TBoxRequest&) { return widgets::TBoxAnswer::Ok; });
  QCoreApplication::installTranslator(&german);
  w->LoadAssets();
  QCoreApplication::removeTranslator(&german);
  EXPECT_TRUE(Session(w).FRollPic.isNull());
  EXPECT_EQ(dialogs.Shown().size(), 1u) << "reported as missing";
}

}  // namespace

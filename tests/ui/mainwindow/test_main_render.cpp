// The main window as a player first sees it: dice faces from the game's
// files in the five die pictures, the roll picture, the bottom-row glyphs,
// and the sound button's glyph once muted.
#include <gtest/gtest.h>
#include <QPushButton>
#include <cstdlib>

#include "media/Pips.h"
#include "support/Fixture.h"
#include "support/MainProbe.h"
#include "ui/Main.h"
#include "ui/mainwindow/Controls.h"

namespace {

class MainWindowRender : public QuintaroTest {};

QImage Part(const QImage& shot, const QWidget* window, const QWidget* control) {
  return shot.copy(QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
}

bool Dark(QRgb p) { return qGray(p) < 60; }

int CountIf(const QImage& image, bool (*test)(QRgb)) {
  int hits = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) hits += test(image.pixel(x, y));
  return hits;
}

TEST_F(MainWindowRender, DiceFacesRollPictureAndGlyphsShow) {
  MainWindowPtr w = MakeMainWindow();
  const int faces[] = {0, 6, 2, 5, 3, 4};  // die i shows faces[i]
  for (int i = 1; i <= 5; ++i) {
    Ui(w).FDiceImages[i]->SetPicture(Session(w).FDieFaces[faces[i]]);
    Ui(w).FDiceImages[i]->show();
  }
  w->show();
  const QImage shot = w->grab().toImage();
  if (const char* dir = std::getenv("QUINTARO_RENDER_DIR"))
    shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/main-window-dice.png"));

  for (int i = 1; i <= 5; ++i) EXPECT_EQ(CountPips(Part(shot, w.get(), Ui(w).FDiceImages[i])), faces[i]) << "die " << i;
  const QImage roll = Part(shot, w.get(), Ui(w).imgDiceRoll);
  const int red = CountIf(roll, [](QRgb p) { return qRed(p) > 130 && qGreen(p) < 70 && qBlue(p) < 70; });
  EXPECT_GT(red, roll.width() * roll.height() / 3);
  for (const QPushButton* button : {Ui(w).btnHighScores, Ui(w).btnMute, Ui(w).btnAbout})
    EXPECT_GT(CountIf(Part(shot, w.get(), button), Dark), 40) << button->toolTip().toStdString();

  // Muted, the button shows the crossed-out speaker from the game's files,
  // on the button's own face rather than on a white square.
  w->btnMuteClick();
  const QImage muted = w->grab().toImage();
  if (const char* dir = std::getenv("QUINTARO_RENDER_DIR"))
    muted.save(QString::fromLocal8Bit(dir) + QStringLiteral("/main-window-muted.png"));
  const QImage mute = Part(muted, w.get(), Ui(w).btnMute);
  EXPECT_GT(CountIf(mute, [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 80 && qBlue(p) < 80; }), 10);
  EXPECT_EQ(CountIf(mute, [](QRgb p) { return qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255; }), 0);
}

}  // namespace

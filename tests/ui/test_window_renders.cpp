/*
 * Makes the new-game, celebration, high-score and About windows on the fixture's main window,
 * fills the store with fixed names and scores beforehand, and compares pictures and window sizes
 * with exact pixel numbers. The windows are shown before they go to Keep, which grabs them as they
 * then look. The size checks run whether or not pictures are saved, so the tests say something
 * even without a render folder.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>

#include "store/PlayerNames.h"
#include "support/Fixture.h"
#include "ui/About.h"
#include "ui/HighScores.h"
#include "ui/Main.h"
#include "ui/New.h"
#include "ui/Quintaro.h"
#include "widgets/Controls.h"

// The windows as a player sees them. With QUINTARO_RENDER_DIR set, each is
// also saved there as a PNG, to be looked at beside its layout.
namespace {
class WindowRenders : public MainWindowTest {
 protected:
  // w is used straight after the base's SetUp, so that call has to stay first.
  void SetUp() override {
    MainWindowTest::SetUp();
    w->EnsureRegistryDefaults();
  }
  // Without the variable this returns at once and the test goes on. With it, a picture that cannot
  // be written fails the test but does not stop it.
  static void Keep(QWidget* window, const char* name) {
    const char* dir = std::getenv("QUINTARO_RENDER_DIR");
    if (!dir) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    EXPECT_TRUE(window->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name))));
  }
};

TEST_F(WindowRenders, TheBannerAndTheCelebrationPictureAreBuiltIntoTheirWindows) {
  TfrmNew fresh(w.get());
  // Sizes are compared after division by the pixmap's pixel ratio, so 1500 by 570 pixels at ratio
  // 2 also count as 750 by 285.
  EXPECT_EQ(fresh.Image1->Picture().deviceIndependentSize().toSize(), QSize(750, 285));
  TfrmQuintaro celebration(w.get());
  // With both timers stopped, no tick can reach the window while it is checked and grabbed.
  celebration.Timer1->stop();
  celebration.Timer2->stop();
  EXPECT_EQ(celebration.Image1->Picture().deviceIndependentSize().toSize(), QSize(649, 272));
  EXPECT_EQ(celebration.Image1->geometry(), celebration.rect()) << "the picture covers the window";
  celebration.show();
  Keep(&celebration, "celebration.png");

  // Saved before the next dialog is made, so the names are in the store when its constructor runs.
  SavePlayerNames(QStringLiteral("Ann"), QStringLiteral("Bob"));
  TfrmNew withFriend(w.get());
  withFriend.show();
  EXPECT_EQ(withFriend.size(), QSize(749, 536));
  Keep(&withFriend, "new-game.png");
}

TEST_F(WindowRenders, HighScoresAndAbout) {
  const char* names[] = {"Cid", "Dee", "Ann", "Maximilian Wolfgang", "Eve"};
  const int scores[] = {301, 250, 187, 95, 7};
  // Rows count from 1 and the arrays from 0: row 3 takes names[2] and scores[2], Ann with 187.
  for (int row = 1; row <= 5; ++row)
    ASSERT_NO_FATAL_FAILURE(PutHighScoreRow(row, QString::fromUtf8(names[row - 1]), scores[row - 1]));
  TfrmHighScores gameOver(w.get());
  gameOver.NewTopScorePlace = 3;
  gameOver.btnClose->show();
  gameOver.show();
  EXPECT_EQ(gameOver.size(), QSize(519, 493));
  Keep(&gameOver, "high-scores.png");

  TfrmHighScores viewer(w.get());
  viewer.GameInProgress = true;
  // Only the width is set here; the height stays the window's own, which the check below expects
  // to be 493.
  viewer.resize(425, viewer.height());
  viewer.show();
  EXPECT_EQ(viewer.size(), QSize(425, 493));
  Keep(&viewer, "high-scores-viewer.png");

  TfrmHighScores firstOfTwo(w.get());
  firstOfTwo.btnNewGame->hide();
  firstOfTwo.resize(425, firstOfTwo.height());
  firstOfTwo.NewTopScorePlace = 3;
  firstOfTwo.btnClose->show();
  firstOfTwo.show();
  Keep(&firstOfTwo, "high-scores-first-of-two.png");

  TfrmAbout about(w.get());
  about.show();
  EXPECT_EQ(about.size(), QSize(319, 177));
  for (QLabel* label : {static_cast<QLabel*>(about.Label2), static_cast<QLabel*>(about.Label4)})
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
        << label->text().toStdString() << " fits its line";
  Keep(&about, "about.png");

  w->show();
  Keep(w.get(), "w.png");
}
}  // namespace

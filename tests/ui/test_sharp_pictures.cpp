// On a screen of twice the pixel density every picture is drawn from a
// source with at least twice the pixels of its box. The test program also
// runs these tests with QT_SCALE_FACTOR=2 (tests/CMakeLists.txt).
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <algorithm>

#include "support/Fixture.h"
#include "support/MainProbe.h"
#include "ui/New.h"
#include "ui/Quintaro.h"
#include "ui/mainwindow/Controls.h"
#include "widgets/Controls.h"

namespace {

// The source a stretched picture is drawn from, in pixels per logical pixel.
double Density(const widgets::TImage* image) {
  return std::min(double(image->Picture().width()) / image->width(),
                  double(image->Picture().height()) / image->height());
}

class SharpPictures : public MainWindowTest {};

TEST_F(SharpPictures, EveryPictureOfTheMainWindowHasTwiceThePixelsOfItsBox) {
  for (int i = 1; i <= 5; ++i) Ui(w).FDiceImages[i]->SetPicture(Session(w).FDieFaces[i]);
  const auto images = w->findChildren<widgets::TImage*>();
  ASSERT_EQ(images.size(), 6);  // five dice and the roll picture
  for (const widgets::TImage* image : images) {
    ASSERT_FALSE(image->Picture().isNull());
    EXPECT_GE(Density(image), 2.0) << image->geometry().x() << "," << image->geometry().y();
  }
  EXPECT_GE(Session(w).FRollPicPressed.width(), 2 * 76);

  // The glyphs: the icon gives a pixmap of twice the size that is its own,
  // not the ordinary one scaled up (which keeps its ratio of 1).
  int glyphs = 0;
  for (const QAbstractButton* button : w->findChildren<QAbstractButton*>()) {
    if (button->icon().isNull()) continue;
    SCOPED_TRACE(button->toolTip().toStdString());
    ++glyphs;
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
      const QPixmap sharp = button->icon().pixmap(button->iconSize(), 2.0, mode);
      EXPECT_EQ(sharp.size(), button->iconSize() * 2);
      EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    }
  }
  EXPECT_EQ(glyphs, 4);  // undo, trophy, sound, about

  // The sound button's glyphs from the files beside the executable.
  for (int toggle = 0; toggle < 2; ++toggle) {
    w->btnMuteClick();
    const QPixmap sharp = Ui(w).btnMute->icon().pixmap(QSize(24, 24), 2.0);
    EXPECT_EQ(sharp.size(), QSize(48, 48)) << (Session(w).pMute ? "muted" : "sound on");
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
  }
}

TEST_F(SharpPictures, TheBannerAndTheCelebrationFollowTheDensityOfTheScreen) {
  TfrmNew dialog(w.get());
  TfrmQuintaro celebration(w.get());
  celebration.Timer1->stop();
  celebration.Timer2->stop();
  for (const widgets::TImage* image : {dialog.Image1, celebration.Image1}) {
    const double wanted = std::min(2.0, image->devicePixelRatioF());
    EXPECT_GE(Density(image), wanted) << "at a ratio of " << image->devicePixelRatioF();
    EXPECT_LE(Density(image), 2.0);
  }
}

}  // namespace

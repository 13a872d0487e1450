// Pictures shown smaller than their files are kept at the size they need.
#include <gtest/gtest.h>
#include <QSize>

#include "media/GameFiles.h"
#include "media/Pictures.h"
#include "media/Pips.h"
#include "support/Fixture.h"

namespace {

QString Face(int face) { return GameDir() + media::DieFaceFile(face); }

TEST(FittedPictures, APictureFitsItsBoxKeepingItsProportionsAndIsNeverEnlarged) {
  const QSize file = media::ReadPicture(Face(5)).size();
  ASSERT_EQ(file, QSize(228, 228));
  // The tighter side decides: a square file in a 100 by 50 box comes out 50 by 50. An invalid box
  // sets no limit.
  struct Case {
    QSize box, expected;
  } cases[] = {
      {{152, 152}, {152, 152}},
      {{100, 50}, {50, 50}},
      {{400, 400}, file},
      {QSize(), file},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.box.width() << "x" << c.box.height());
    const QImage image = media::ReadPicture(Face(5), c.box);
    EXPECT_EQ(image.size(), c.expected);
    // Scaling must leave the pips dark, separate and round enough to be counted, even at 50 by 50.
    EXPECT_EQ(CountPips(image), 5);
  }
}

TEST(FittedPictures, APrefetchedPictureIsTakenOnlyForTheBoxItWasFetchedFor) {
  media::PrefetchPictures(std::vector<media::TPictureRequest>{{Face(2), QSize(152, 152)}});
  // Asked for without a box, the picture must come at its full size, although a copy fitted to 152
  // by 152 was fetched ahead.
  EXPECT_EQ(media::ReadPicture(Face(2)).size(), QSize(228, 228));
  EXPECT_EQ(media::ReadPicture(Face(2), QSize(152, 152)).size(), QSize(152, 152));
}

TEST(FittedPictures, TheDiceAreKeptAtTwiceTheirShownSizeOnAnOrdinaryScreen) {
  EXPECT_EQ(media::DiePictureBox(), QSize(152, 152));
  // Only files under the game's folder are held to the die box; other startup pictures may have
  // boxes of their own.
  for (const media::TPictureRequest& request : media::StartupPictures(GameDir()))
    if (request.fileName.startsWith(GameDir())) {
      EXPECT_EQ(request.box, media::DiePictureBox()) << request.fileName.toStdString();
    }
}

}  // namespace

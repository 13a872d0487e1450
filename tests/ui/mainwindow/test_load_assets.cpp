// Loading the pictures beside the executable, and the one message that
// lists those that are missing or damaged.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "media/GameFiles.h"
#include "media/Pictures.h"

#include "support/Fixture.h"
#include "support/MainProbe.h"
#include "ui/Main.h"
#include "ui/mainwindow/Controls.h"

namespace {

const QString kMessage = QStringLiteral("Some game files are missing or could not be read:");

// A main window whose game folder is a copy of the built one, to spoil at will.
class AssetLoading : public QuintaroTest {
 protected:
  void SetUp() override {
    QuintaroTest::SetUp();
    ASSERT_TRUE(FDir.isValid());
    for (const char* folder : {"Images", "Sounds"}) {
      const QDir source(GameDir() + QLatin1String(folder));
      ASSERT_TRUE(QDir(FDir.path()).mkdir(QLatin1String(folder)));
      for (const QString& name : source.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(source.filePath(name), Path(QLatin1String(folder) + QLatin1Char('/') + name)));
    }
    Session(&w).FAppDir = FDir.path() + QLatin1Char('/');
  }

  QString Path(const QString& relative) const { return FDir.filePath(relative); }
  void Remove(const char* relative) { ASSERT_TRUE(QFile::remove(Path(QLatin1String(relative)))); }
  void Overwrite(const char* relative, const QByteArray& contents) {
    QFile file(Path(QLatin1String(relative)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
  }
  QByteArray Contents(const char* relative) const {
    QFile file(Path(QLatin1String(relative)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  TfrmMain w;

 private:
  QTemporaryDir FDir;
};

TEST_F(AssetLoading, EverythingPresentLoadsWithoutAMessage) {
  w.LoadAssets();
  EXPECT_TRUE(Session(&w).FMissingAssets.isEmpty());
  for (int face = 1; face <= 6; ++face) EXPECT_FALSE(Session(&w).FDieFaces[face].isNull()) << face;
  EXPECT_NE(Session(&w).FDieFaces[1].toImage(), Session(&w).FDieFaces[6].toImage());
  EXPECT_FALSE(Session(&w).FRollPic.isNull());
  EXPECT_FALSE(Session(&w).FRollPicPressed.isNull());
  EXPECT_EQ(Ui(&w).imgDiceRoll->Picture().toImage(), Session(&w).FRollPic.toImage());
}

TEST_F(AssetLoading, MissingFilesAreListedOnceEachOnItsOwnLineInLoadingOrder) {
  Remove("Images/DiceRoll2.jpg");
  Remove("Images/Dice3.jpg");
  dialogs.Expect(ScriptedDialogs::Kind::Message,
                 kMessage + QStringLiteral("\r\nImages/Dice3.jpg\r\nImages/DiceRoll2.jpg"));
  w.LoadAssets();
  EXPECT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_TRUE(Session(&w).FDieFaces[3].isNull());  // shown as an empty picture
  for (int face : {1, 2, 4, 5, 6}) EXPECT_FALSE(Session(&w).FDieFaces[face].isNull()) << face;
  EXPECT_TRUE(Session(&w).FRollPicPressed.isNull());
  EXPECT_FALSE(Session(&w).FRollPic.isNull());
  EXPECT_FALSE(Ui(&w).imgDiceRoll->Picture().isNull());

  // A later load starts a fresh list rather than adding to the old one.
  ASSERT_TRUE(QFile::copy(GameDir() + QStringLiteral("Images/Dice3.jpg"), Path(QStringLiteral("Images/Dice3.jpg"))));
  dialogs.Expect(ScriptedDialogs::Kind::Message, kMessage + QStringLiteral("\r\nImages/DiceRoll2.jpg"));
  w.LoadAssets();
  EXPECT_FALSE(Session(&w).FDieFaces[3].isNull());
}

TEST_F(AssetLoading, DamagedPicturesAreReportedLikeMissingOnes) {
  const QByteArray face = Contents("Images/Dice1.jpg");
  Overwrite("Images/Dice1.jpg", face.left(face.size() / 2));  // cut off half way
  ASSERT_TRUE(QFile::remove(Path(QStringLiteral("Images/Dice2.jpg"))));
  ASSERT_TRUE(QDir(Path(QStringLiteral("Images"))).mkdir(QStringLiteral("Dice2.jpg")));  // a folder, not a file
  Overwrite("Images/Dice4.jpg", face.left(20));                                          // no more than a header
  Overwrite("Images/Dice5.jpg", QByteArray(4000, '\x5a'));                               // not a picture at all
  Overwrite("Images/DiceRoll.jpg", QByteArray());                                        // empty
  dialogs.Expect(ScriptedDialogs::Kind::Message,
                 kMessage + QStringLiteral("\r\nImages/Dice1.jpg\r\nImages/Dice2.jpg\r\nImages/Dice4.jpg"
                                           "\r\nImages/Dice5.jpg\r\nImages/DiceRoll.jpg"));
  w.LoadAssets();
  for (int f : {1, 2, 4, 5}) EXPECT_TRUE(Session(&w).FDieFaces[f].isNull()) << f;
  EXPECT_FALSE(Session(&w).FDieFaces[3].isNull());
  EXPECT_TRUE(Session(&w).FRollPic.isNull());
  EXPECT_TRUE(Ui(&w).imgDiceRoll->Picture().isNull());
}

// What a careless hand or a hostile one may leave in place of a picture: a
// FIFO (a read would wait for a writer for good), a link to an endless
// device, a file far too large. Read ahead on the decoding thread, as the
// program does at start, they are reported like missing ones and hold
// nothing up.
TEST_F(AssetLoading, SpecialFilesAreReportedLikeMissingOnes) {
  Remove("Images/DiceRoll.jpg");
  ASSERT_EQ(mkfifo(QFile::encodeName(Path(QStringLiteral("Images/DiceRoll.jpg"))).constData(), 0600), 0);
  Remove("Images/Dice2.jpg");
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Path(QStringLiteral("Images/Dice2.jpg"))));
  {
    QFile huge(Path(QStringLiteral("Images/Dice5.jpg")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly | QIODevice::Append));
    ASSERT_TRUE(huge.resize(64 * 1024 * 1024));  // sparse: a photograph's worth of nothing
  }
  media::PrefetchPictures(media::StartupPictures(Session(&w).FAppDir));
  dialogs.Expect(ScriptedDialogs::Kind::Message,
                 kMessage + QStringLiteral("\r\nImages/Dice2.jpg\r\nImages/Dice5.jpg\r\nImages/DiceRoll.jpg"));
  w.LoadAssets();
  for (int f : {1, 3, 4, 6}) EXPECT_FALSE(Session(&w).FDieFaces[f].isNull()) << f;
  EXPECT_FALSE(Session(&w).FRollPicPressed.isNull());
  // Nothing is left waiting on the FIFO: a writer could not open it otherwise.
  const int writer =
      ::open(QFile::encodeName(Path(QStringLiteral("Images/DiceRoll.jpg"))).constData(), O_WRONLY | O_NONBLOCK);
  EXPECT_LT(writer, 0);
  if (writer >= 0) ::close(writer);
}

}  // namespace

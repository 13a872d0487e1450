// What may stand where a picture should be: none of it may hold the game up
// or cost it more than a picture would.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "media/Pictures.h"
#include "support/Fixture.h"

namespace {

class PictureFiles : public QuintaroTest {
 protected:
  void SetUp() override {
    QuintaroTest::SetUp();
    ASSERT_TRUE(FDir.isValid());
    FFifo = FDir.filePath(QStringLiteral("fifo.jpg"));
    ASSERT_EQ(mkfifo(QFile::encodeName(FFifo).constData(), 0600), 0);
  }
  // A reader stuck in the FIFO would hang the test program at its exit;
  // a writer that comes and goes lets it through, and tells that it was there.
  void TearDown() override {
    const int writer = ::open(QFile::encodeName(FFifo).constData(), O_WRONLY | O_NONBLOCK);
    EXPECT_LT(writer, 0) << "something was still waiting to read the FIFO";
    if (writer >= 0) ::close(writer);
    QuintaroTest::TearDown();
  }
  QString Path(const char* name) const { return FDir.filePath(QLatin1String(name)); }

  QString FFifo;

 private:
  QTemporaryDir FDir;
};

TEST_F(PictureFiles, OnlyRegularFilesOfBoundedSizeAreRead) {
  const QString zero = Path("zero.jpg");
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
  const QString huge = Path("huge.jpg");
  {
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(64 * 1024 * 1024));  // sparse: costs no disk
  }
  const QString face = GameDir() + QStringLiteral("Images/Dice1.jpg");
  const QStringList hostile{FFifo, zero, huge, QStringLiteral("/dev/zero"), QDir::tempPath()};

  // The prefetch thread meets them first; the real picture after them must
  // still arrive.
  QElapsedTimer timer;
  timer.start();
  media::PrefetchPictures(hostile + QStringList{face});
  for (const QString& path : hostile) EXPECT_TRUE(media::ReadPicture(path).isNull()) << path.toStdString();
  EXPECT_FALSE(media::ReadPicture(face).isNull());
  for (const QString& path : hostile) {
    EXPECT_TRUE(media::ReadPicture(path).isNull()) << path.toStdString();
    EXPECT_TRUE(media::LoadGlyph(path).isNull()) << path.toStdString();
  }
  EXPECT_LT(timer.elapsed(), 5000) << "reading took as long as a hang would";
}

}  // namespace

// The desktop's sound theme as the game looks it up: its index read within
// a bound fit for an index, its folders, what it inherits.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>
#include <utility>

#include "sound/SoundTheme.h"
#include "sound/ThemeIndex.h"

using namespace sound;

namespace {

TEST(ThemeIndex, ReadsGroupsListsAndCommentsAsADesktopEntry) {
  // The sample packs in the awkward cases: a key before any group, spaces around the equals sign,
  // a repeated key, a CRLF line end and a line with no equals sign.
  const TThemeIndex index = TThemeIndex::Parse(
      "Inherits=outside-any-group\n"
      "# a comment\n"
      "[Sound Theme]\n"
      "Name = Ours\n"
      "Inherits= base , ,other,\n"
      "Inherits=ignored\n"
      "Directories=stereo,5.1\r\n"
      "[5.1]\n"
      "OutputProfile=5.1\n"
      "not a key line\n");
  EXPECT_EQ(index.Value(QStringLiteral("Sound Theme"), QStringLiteral("Name")), QStringLiteral("Ours"));
  // Splitting " base , ,other," gives four pieces; trimmed and with the empty ones dropped, two
  // remain. The first Inherits inside the group wins, over both the one above it and the later
  // repeat.
  EXPECT_EQ(index.List(QStringLiteral("Sound Theme"), QStringLiteral("Inherits")),
            (QStringList{QStringLiteral("base"), QStringLiteral("other")}));
  // A carriage return left on the line would make the last entry differ from "5.1".
  EXPECT_EQ(index.List(QStringLiteral("Sound Theme"), QStringLiteral("Directories")),
            (QStringList{QStringLiteral("stereo"), QStringLiteral("5.1")}));
  EXPECT_EQ(index.Value(QStringLiteral("5.1"), QStringLiteral("OutputProfile")), QStringLiteral("5.1"));
  // There is no [stereo] group, so the third argument comes back as the default.
  EXPECT_EQ(index.Value(QStringLiteral("stereo"), QStringLiteral("OutputProfile"), QStringLiteral("stereo")),
            QStringLiteral("stereo"));
  EXPECT_TRUE(index.List(QStringLiteral("Sound Theme"), QStringLiteral("Missing")).isEmpty());
}

// Points both XDG data variables into a temporary directory, so that themes installed on the
// machine cannot affect a lookup.
class SoundTheme : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    // Saved before being overwritten; nullopt keeps a variable that was unset apart from one set
    // to an empty value, so TearDown can restore either.
    for (auto& [name, value] : FSaved)
      value = qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
    qputenv("XDG_DATA_HOME", QFile::encodeName(Path("home")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(Path("share")));
  }
  void TearDown() override {
    for (const auto& [name, value] : FSaved)
      if (value) qputenv(name, *value);
      else qunsetenv(name);
  }
  QString Path(const char* name) const { return FDir.filePath(QLatin1String(name)); }
  // Creates the parent folders first, since opening a file does not. An existing file is replaced,
  // and the contents are flushed when the QFile goes out of scope.
  void Write(const char* name, const QByteArray& contents) {
    QDir().mkpath(QFileInfo(Path(name)).absolutePath());
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
  }

 private:
  QTemporaryDir FDir;
  std::pair<const char*, std::optional<QByteArray>> FSaved[2] = {{"XDG_DATA_HOME", {}}, {"XDG_DATA_DIRS", {}}};
};

TEST_F(SoundTheme, AThemesStereoSoundsAndWhatItInheritsAreFound) {
  // "surround" declares a 5.1 profile, so its bell.oga is passed over and the search goes on to
  // the inherited "base", which lies under the other data directory.
  Write("home/sounds/ours/index.theme",
        "[Sound Theme]\nInherits=base\nDirectories=stereo,surround\n[surround]\nOutputProfile=5.1\n");
  Write("home/sounds/ours/surround/bell.oga", "x");
  Write("share/sounds/base/index.theme", "[Sound Theme]\nDirectories=stereo\n");
  Write("share/sounds/base/stereo/bell.wav", "x");
  Write("share/sounds/base/stereo/dialog-warning.oga", "x");
  Write("home/sounds/ours/stereo/dialog-warning.disabled", "");
  EXPECT_EQ(ThemeSoundFile(QStringLiteral("bell"), QStringLiteral("ours")), Path("share/sounds/base/stereo/bell.wav"));
  // The theme turns off what it inherits.
  EXPECT_EQ(ThemeSoundFile(QStringLiteral("dialog-warning"), QStringLiteral("ours")), QString());
  // Asked for directly, "base" is not affected by the .disabled marker in "ours".
  EXPECT_EQ(ThemeSoundFile(QStringLiteral("dialog-warning"), QStringLiteral("base")),
            Path("share/sounds/base/stereo/dialog-warning.oga"));
}

// An index of gigabytes (sparse: it costs no disk) is not read at all, and
// so holds up nothing and costs no memory: the theme is as good as absent.
TEST_F(SoundTheme, AnIndexOfGigabytesIsNotRead) {
  Write("home/sounds/freedesktop/stereo/bell.wav", "x");
  Write("home/sounds/freedesktop/index.theme", "[Sound Theme]\nDirectories=stereo\n");
  // Shows that the lookup works while the index is small, so the empty result below comes from its
  // size alone.
  ASSERT_EQ(ThemeSoundFile(QStringLiteral("bell")), Path("home/sounds/freedesktop/stereo/bell.wav"));
  // Growing the file keeps its valid first lines, so reading just a prefix would still find the
  // bell and fail the test.
  ASSERT_EQ(truncate(QFile::encodeName(Path("home/sounds/freedesktop/index.theme")).constData(),
                     3LL * 1024 * 1024 * 1024),
            0);
  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  QElapsedTimer timer;
  timer.start();
  EXPECT_EQ(ThemeSoundFile(QStringLiteral("bell")), QString());
  EXPECT_LT(timer.elapsed(), 1000);
  getrusage(RUSAGE_SELF, &after);
  // ru_maxrss is a high-water mark, so even memory already freed again would show here.
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 16 * 1024) << "kB more at the peak";
  // One just within the bound is read.
  QByteArray padded("[Sound Theme]\nDirectories=stereo\n");
  // The header takes 33 bytes and the filler the rest, to exactly kMaxThemeIndexBytes; following a
  // newline, it reads as one long comment.
  padded.append(QByteArray(kMaxThemeIndexBytes - padded.size(), '#'));
  Write("home/sounds/freedesktop/index.theme", padded);
  EXPECT_EQ(ThemeSoundFile(QStringLiteral("bell")), Path("home/sounds/freedesktop/stereo/bell.wav"));
}

}  // namespace

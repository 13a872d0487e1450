// The sound stand-in against its dummy output, which plays nothing but takes
// each clip's time to "play" it: the timings below are those of real playback.
// Files are read by libsndfile, as on a real server.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sound/AudioOutput.h"
#include "sound/Decode.h"
#include "sound/Sound.h"

using namespace sound;

namespace {

void PutU16(QByteArray& b, unsigned v) {
  b.append(static_cast<char>(v & 0xff));
  b.append(static_cast<char>((v >> 8) & 0xff));
}
void PutU32(QByteArray& b, unsigned v) {
  PutU16(b, v & 0xffff);
  PutU16(b, v >> 16);
}

// A WAV header written by hand, fields as given, followed by `dataBytes`
// bytes of silence whatever the header claims.
QByteArray WavHeader(unsigned tag, unsigned channels, unsigned rate, unsigned bits, unsigned claimedData,
                     qsizetype dataBytes) {
  const unsigned block = channels * bits / 8;
  QByteArray wav("RIFF");
  PutU32(wav, 36 + claimedData);
  wav.append("WAVEfmt ");
  PutU32(wav, 16);
  PutU16(wav, tag);
  PutU16(wav, channels);
  PutU32(wav, rate);
  PutU32(wav, rate * block);
  PutU16(wav, block);
  PutU16(wav, bits);
  wav.append("data");
  PutU32(wav, claimedData);
  return wav.append(QByteArray(dataBytes, '\0'));
}

// A 16-bit mono tone; `claimedMs` lets the header promise more than it holds.
QByteArray ToneWav(int ms, int claimedMs = -1) {
  const int rate = 22050;
  const int frames = rate * ms / 1000;
  const int claimedFrames = rate * (claimedMs < 0 ? ms : claimedMs) / 1000;
  QByteArray wav = WavHeader(1, 1, rate, 16, static_cast<unsigned>(claimedFrames) * 2, 0);
  for (int i = 0; i < frames; ++i)
    PutU16(wav, static_cast<unsigned>(static_cast<int>(8000 * std::sin(i * 0.1))) & 0xffff);
  return wav;
}

class SoundPlayback : public testing::Test {
 protected:
  void SetUp() override {
    SetSoundRecorder(nullptr);  // these tests are about the real thing
    ASSERT_TRUE(FClips.isValid());
    // The first sound of a process chooses the output and sets it up, which
    // on a busy machine can take longer than any bound below: pay it here,
    // so that the timings measure only the play they name.
    PlaySoundW(Clip("warm-up.wav", ToneWav(20)), SND_FILENAME | SND_NODEFAULT);
  }
  void TearDown() override { PlaySoundW(QString(), 0); }

  QString Clip(const char* name, const QByteArray& contents) {
    const QString path = FClips.filePath(QLatin1String(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
    return path;
  }

  // Milliseconds the call took.
  static qint64 Timed(const QString& file, unsigned flags, bool* result = nullptr) {
    QElapsedTimer timer;
    timer.start();
    const bool played = PlaySoundW(file, flags);
    if (result) *result = played;
    return timer.elapsed();
  }

  static bool StopsWithin(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (SoundPlaying()) {
      if (timer.elapsed() > ms) return false;
      QThread::msleep(5);
    }
    return true;
  }

  // The device is released from the event loop once an asynchronous sound has
  // drained, so the loop runs while this waits.
  static bool ReleasedWithin(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (SoundDeviceOpen()) {
      if (timer.elapsed() > ms) return false;
      QCoreApplication::processEvents();
      QThread::msleep(5);
    }
    return true;
  }

 private:
  QTemporaryDir FClips;
};

TEST_F(SoundPlayback, BlockingPlayReturnsWhenTheClipHasEnded) {
  const QString clip = Clip("tone.wav", ToneWav(300));
  bool played = false;
  const qint64 ms = Timed(clip, SND_FILENAME | SND_NODEFAULT, &played);
  EXPECT_TRUE(played);
  EXPECT_GE(ms, 280);
  EXPECT_LT(ms, 300 + 700);  // generous: CI machines may be busy
  EXPECT_FALSE(SoundPlaying());
}

TEST_F(SoundPlayback, AsynchronousPlayReturnsAtOnceAndPlaysOn) {
  const QString clip = Clip("tone.wav", ToneWav(400));
  EXPECT_LT(Timed(clip, SND_FILENAME | SND_NODEFAULT | SND_ASYNC), 250);
  EXPECT_TRUE(SoundPlaying());
  EXPECT_TRUE(StopsWithin(1000));
}

TEST_F(SoundPlayback, NewSoundCutsOffThePlayingOne) {
  const QString longClip = Clip("long.wav", ToneWav(1500));
  const QString shortClip = Clip("short.wav", ToneWav(100));
  PlaySoundW(longClip, SND_FILENAME | SND_ASYNC);
  ASSERT_TRUE(SoundPlaying());
  // Blocking on the second clip waits for it alone, not for the rest of the first.
  EXPECT_LT(Timed(shortClip, SND_FILENAME), 1000);
  EXPECT_FALSE(SoundPlaying());
}

TEST_F(SoundPlayback, EmptyNameStopsTheSound) {
  PlaySoundW(Clip("long.wav", ToneWav(1500)), SND_FILENAME | SND_ASYNC);
  ASSERT_TRUE(SoundPlaying());
  bool result = false;
  EXPECT_LT(Timed(QString(), 0, &result), 250);
  EXPECT_TRUE(result);
  EXPECT_FALSE(SoundPlaying());
}

// An open device keeps a thread waking every buffer, so an idle game must
// hold none; the next sound opens it again.
TEST_F(SoundPlayback, DeviceIsHeldOnlyWhileASoundPlays) {
  const QString clip = Clip("tone.wav", ToneWav(150));
  const QString longClip = Clip("long.wav", ToneWav(1500));
  EXPECT_TRUE(PlaySoundW(clip, SND_FILENAME | SND_NODEFAULT));
  EXPECT_FALSE(SoundDeviceOpen()) << "after a blocking play";

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_TRUE(PlaySoundW(clip, SND_FILENAME | SND_NODEFAULT | SND_ASYNC));
    EXPECT_TRUE(SoundDeviceOpen());
    EXPECT_TRUE(SoundPlaying());
    EXPECT_TRUE(ReleasedWithin(2000)) << "after an asynchronous play has drained";
    EXPECT_FALSE(SoundPlaying());
  }

  PlaySoundW(longClip, SND_FILENAME | SND_ASYNC);
  ASSERT_TRUE(SoundDeviceOpen());
  PlaySoundW(QString(), 0);
  EXPECT_FALSE(SoundDeviceOpen()) << "after a stop";

  PlaySoundW(longClip, SND_FILENAME | SND_ASYNC);
  ASSERT_TRUE(SoundDeviceOpen());
  EXPECT_FALSE(PlaySoundW(QStringLiteral("/no/such/file.wav"), SND_FILENAME | SND_NODEFAULT));
  EXPECT_FALSE(SoundDeviceOpen()) << "after a silent sound cut the playing one off";
}

struct BadClip {
  const char* name;
  QByteArray contents;  // null: the file does not exist
};

TEST_F(SoundPlayback, UnplayableFileIsSilentWithNoDefaultAndBeepsWithout) {
  const QByteArray tone = ToneWav(200);
  const BadClip cases[] = {
      {"missing.wav", QByteArray()},
      {"empty.wav", QByteArray("")},
      {"text.wav", QByteArray("this is not a sound at all, just some words")},
      {"header-only.wav", tone.left(44)},
      {"cut-in-header.wav", tone.left(30)},
      {"garbage-after-riff.wav",
       QByteArray("RIFF\xff\xff\xff\x7fWAVEfmt \x10\0\0\0\x07\0", 22) + QByteArray(64, '\xee')},
  };
  for (const BadClip& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = c.contents.isNull() ? QDir::temp().filePath(QStringLiteral("no-such-quintaro-clip.wav"))
                                             : Clip(c.name, c.contents);
    bool played = true;
    EXPECT_LT(Timed(path, SND_FILENAME | SND_NODEFAULT, &played), 250);
    EXPECT_FALSE(played);
    EXPECT_FALSE(SoundPlaying());

    EXPECT_LT(Timed(path, SND_FILENAME | SND_ASYNC, &played), 250);
    EXPECT_FALSE(played);
    EXPECT_TRUE(SoundPlaying()) << "the default sound should play";
    PlaySoundW(QString(), 0);
  }
}

long PeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Headers that would make a decoder compute sizes that overflow, allocate far
// too much or play for an hour: each counts as a missing file, at once, and
// nothing of the sort reaches memory.
TEST_F(SoundPlayback, HostileHeadersAndSpecialFilesAreMissingFiles) {
  // Written before the measure starts: the files' own making is the test's.
  std::vector<std::pair<const char*, QString>> files;
  {
    const BadClip cases[] = {
        {"rate-0.wav", WavHeader(1, 1, 0, 16, 2000, 2000)},
        {"rate-1.wav", WavHeader(1, 1, 1, 16, 2000, 2000)},
        {"rate-1-16MB.wav", WavHeader(1, 2, 1, 16, 8'000'000, 8'000'000)},
        {"200-channels.wav", WavHeader(1, 200, 44100, 16, 400 * 1000, 400 * 1000)},
        {"no-channels.wav", WavHeader(1, 0, 44100, 16, 2000, 2000)},
        {"one-hour.wav", WavHeader(1, 1, 4000, 8, 4000 * 3600, 4000 * 3600)},
        {"adpcm.wav", WavHeader(2, 1, 22050, 4, 4000, 4000)},
    };
    for (const BadClip& c : cases) files.emplace_back(c.name, Clip(c.name, c.contents));
  }
  const long peakBefore = PeakRssKb();
  for (const auto& [name, path] : files) {
    SCOPED_TRACE(name);
    bool played = true;
    EXPECT_LT(Timed(path, SND_FILENAME | SND_NODEFAULT, &played), 250);
    EXPECT_FALSE(played);
    EXPECT_FALSE(SoundPlaying());
    // The fanfare's way: the default sound instead, and never the clip.
    EXPECT_LT(Timed(path, SND_FILENAME, &played), 1000);
    EXPECT_FALSE(played);
  }

  const QString fifo = QDir::temp().filePath(QStringLiteral("quintaro-fifo-%1.wav").arg(getpid()));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString zero = QDir::temp().filePath(QStringLiteral("quintaro-zero-%1.wav").arg(getpid()));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
  for (const QString& path : {fifo, zero, QStringLiteral("/dev/zero"), QDir::tempPath()}) {
    SCOPED_TRACE(path.toStdString());
    bool played = true;
    EXPECT_LT(Timed(path, SND_FILENAME | SND_NODEFAULT | SND_ASYNC, &played), 250) << "no wait for a writer";
    EXPECT_FALSE(played);
    EXPECT_FALSE(SoundPlaying());
  }
  QFile::remove(fifo);
  QFile::remove(zero);
  EXPECT_LT(PeakRssKb() - peakBefore, 64 * 1024) << "kB of memory taken on the way";
}

// Any length the game may wait for plays, a fanfare of a minute too; a clip
// longer than the bound is refused rather than played in part.
TEST_F(SoundPlayback, LongClipsPlayWholeAndTooLongOnesDoNot) {
  bool played = false;
  EXPECT_LT(Timed(Clip("minute.wav", WavHeader(1, 1, 8000, 8, 8000 * 60, 8000 * 60)),
                  SND_FILENAME | SND_NODEFAULT | SND_ASYNC, &played),
            250)
      << "waited for the clip";
  EXPECT_TRUE(played);
  QThread::msleep(200);
  EXPECT_TRUE(SoundPlaying());
  PlaySoundW(QString(), 0);
  const unsigned over = 8000 * (kMaxClipSeconds + 1);
  EXPECT_FALSE(PlaySoundW(Clip("over-limit.wav", WavHeader(1, 1, 8000, 8, over, over)),
                          SND_FILENAME | SND_NODEFAULT | SND_ASYNC));
}

// A header that promises more than the file holds, by a little or by
// gigabytes, plays what is there, as the decoder reads it: no longer, and
// with nothing of the promise allocated.
TEST_F(SoundPlayback, ADataChunkCutShortPlaysWhatItHolds) {
  const long peakBefore = PeakRssKb();
  const struct {
    const char* name;
    QByteArray contents;
    int holdsMs;
  } cases[] = {
      {"cut-short.wav", ToneWav(300, 1000), 300},
      {"data-past-the-file.wav", WavHeader(1, 1, 22050, 16, 40000, 4000), 90},
      {"data-past-2-to-the-31.wav", WavHeader(1, 1, 22050, 16, 0x80000010u, 4000), 90},
      {"data-near-4-GB.wav", WavHeader(1, 1, 22050, 16, 0xFFFFFFF0u, 4000), 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool played = false;
    const qint64 ms = Timed(Clip(c.name, c.contents), SND_FILENAME | SND_NODEFAULT, &played);
    EXPECT_TRUE(played);
    EXPECT_GE(ms, c.holdsMs - 20);
    EXPECT_LT(ms, c.holdsMs + 500);
  }
  EXPECT_LT(PeakRssKb() - peakBefore, 64 * 1024) << "kB of memory taken on the way";
}

// Clips are kept between plays, but not past a change of the file.
TEST_F(SoundPlayback, AFileThatChangesIsReadAgain) {
  const QString path = Clip("changing.wav", ToneWav(100));
  EXPECT_TRUE(PlaySoundW(path, SND_FILENAME | SND_NODEFAULT | SND_ASYNC));
  PlaySoundW(QString(), 0);
  ASSERT_TRUE(QFile::remove(path));
  Clip("changing.wav", "no longer a sound");
  EXPECT_FALSE(PlaySoundW(path, SND_FILENAME | SND_NODEFAULT | SND_ASYNC));
  ASSERT_TRUE(QFile::remove(path));
  Clip("changing.wav", ToneWav(120));
  EXPECT_TRUE(PlaySoundW(path, SND_FILENAME | SND_NODEFAULT | SND_ASYNC));
}

// The environment's choice of output for the rest of a test, then the
// tests' own again.
class DriverChoice {
 public:
  explicit DriverChoice(const char* driver) {
    ShutdownSound();
    for (auto& [name, value] : FSaved) {
      const char* current = std::getenv(name);
      value = current ? std::optional<std::string>(current) : std::nullopt;
    }
    setenv("QUINTARO_AUDIO_DRIVER", driver, 1);
  }
  ~DriverChoice() {
    ShutdownSound();
    for (const auto& [name, value] : FSaved) {
      if (value) setenv(name, value->c_str(), 1);
      else unsetenv(name);
    }
  }
  // Set for the test only.
  void Set(const char* name, const char* value) { setenv(name, value, 1); }

 private:
  std::pair<const char*, std::optional<std::string>> FSaved[3] = {
      {"QUINTARO_AUDIO_DRIVER", {}}, {"PULSE_SERVER", {}}, {"ALSA_CONFIG_PATH", {}}};
};

// No device: an unknown driver, a sound server that is not there, a sound
// card the library cannot find. Each is plain silence, at once.
TEST_F(SoundPlayback, WithoutDeviceEverySoundIsSilentAndQuick) {
  QTemporaryDir dir;
  const QByteArray noServer = "unix:" + QFile::encodeName(dir.filePath(QStringLiteral("no-server")));
  const QByteArray noCards = QFile::encodeName(dir.filePath(QStringLiteral("no-cards.conf")));
  QFile(QString::fromLocal8Bit(noCards)).open(QIODevice::WriteOnly);
  const struct {
    const char* driver;
    const char* variable;
    const char* value;
  } cases[] = {
      {"no-such-driver", nullptr, nullptr},
      {"Dummy", nullptr, nullptr},
      {"pulse", "PULSE_SERVER", noServer.constData()},
      {"alsa", "ALSA_CONFIG_PATH", noCards.constData()},
  };
  // Longer than any bound below, so that a wait for the clip shows.
  const QString clip = Clip("tone.wav", ToneWav(2000));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.driver);
    DriverChoice choice(c.driver);
    if (c.variable) choice.Set(c.variable, c.value);
    bool played = true;
    EXPECT_LT(Timed(clip, SND_FILENAME | SND_NODEFAULT, &played), 1000);
    EXPECT_FALSE(played);
    EXPECT_LT(Timed(QStringLiteral("/no/such/file.wav"), SND_FILENAME, &played), 1000);
    EXPECT_FALSE(played);
    EXPECT_LT(Timed(clip, SND_FILENAME | SND_ASYNC, &played), 1000);
    EXPECT_FALSE(played);
    EXPECT_FALSE(SoundPlaying());
    EXPECT_FALSE(SoundDeviceOpen());
  }
}

// ALSA pointed at a card of its own kind that writes what it is given to a
// file: the whole clip arrives, at its own rate and channel count.
TEST_F(SoundPlayback, TheSoundCardIsGivenTheWholeClipInItsOwnFormat) {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) GTEST_SKIP() << "ALSA's library is not installed";
  dlclose(alsa);
  QTemporaryDir dir;
  const QString card = dir.filePath(QStringLiteral("card.raw"));
  const QString config = dir.filePath(QStringLiteral("asound.conf"));
  QFile file(config);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("pcm.!default {\n  type file\n  slave { pcm { type null } }\n  file \"" + QFile::encodeName(card) +
             "\"\n  format \"raw\"\n}\n");
  file.close();
  DriverChoice choice("alsa");
  choice.Set("ALSA_CONFIG_PATH", QFile::encodeName(config).constData());

  ASSERT_TRUE(PlaySoundW(Clip("tone.wav", ToneWav(200)), SND_FILENAME | SND_NODEFAULT));
  EXPECT_FALSE(SoundDeviceOpen());
  QFile heard(card);
  ASSERT_TRUE(heard.open(QIODevice::ReadOnly));
  const QByteArray bytes = heard.readAll();
  // 200 ms at 22.05 kHz in mono: 4410 frames of one sample.
  ASSERT_EQ(bytes.size(), 4410 * 2);
  const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
  int peak = 0;
  for (int i = 0; i < 4410; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
  EXPECT_NEAR(peak, 8000, 20);
}

// The sound libraries, and all they pull in, are the first sound's to load:
// the dynamic loader brings none of them with the program.
TEST(SoundLibraries, TheProgramStartsWithoutAny) {
  QProcess loader;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));  // list what would load, run nothing
  loader.setProcessEnvironment(env);
  loader.start(QStringLiteral(QUINTARO_GAME_EXE), {});
  ASSERT_TRUE(loader.waitForFinished(30000));
  const QString loaded = QString::fromLocal8Bit(loader.readAllStandardOutput());
  ASSERT_TRUE(loaded.contains(QLatin1String("libQt6Widgets"))) << loaded.toStdString();
  for (const char* library : {"libasound", "libpulse", "libSDL", "libsndfile"})
    EXPECT_FALSE(loaded.contains(QLatin1String(library))) << library;
}

// The stand-in is what the tests and scripts ask for by name; a player's game
// never falls back on it, or it would wait out sounds nobody hears.
TEST(SoundDrivers, TheStandInOnlyWhenAskedForByName) {
  using audio::TDriver;
  const struct {
    const char* requested;
    std::vector<TDriver> tried;
  } cases[] = {
      {nullptr, {TDriver::Pulse, TDriver::Alsa}},
      {"", {TDriver::Pulse, TDriver::Alsa}},
      {"pulse", {TDriver::Pulse}},
      {"alsa", {TDriver::Alsa}},
      {"dummy", {TDriver::Dummy}},
      {"oss", {}},
      {"dummy ", {}},
      {"none", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.requested ? c.requested : "(not set)");
    EXPECT_EQ(audio::DriversFor(c.requested), c.tried);
  }
  EXPECT_EQ(audio::OpenOutput({}), nullptr);
}

// A clip of N ms is heard for N ms: the game's pace with the stand-in is the
// pace with a sound card.
TEST_F(SoundPlayback, TheStandInPlaysEachClipForItsLength) {
  const QString clip = Clip("tone.wav", ToneWav(600));
  QElapsedTimer timer;
  timer.start();
  ASSERT_TRUE(PlaySoundW(clip, SND_FILENAME | SND_NODEFAULT | SND_ASYNC));
  QThread::msleep(300);
  EXPECT_TRUE(SoundPlaying() || timer.elapsed() >= 580) << "stopped after " << timer.elapsed() << " ms";
  EXPECT_TRUE(StopsWithin(1500));
  EXPECT_GE(timer.elapsed(), 580);
  EXPECT_FALSE(SoundDeviceOpen());

  // Cut off halfway, a clip leaves no rest of itself behind.
  ASSERT_TRUE(PlaySoundW(clip, SND_FILENAME | SND_NODEFAULT | SND_ASYNC));
  PlaySoundW(QString(), 0);
  EXPECT_FALSE(SoundPlaying());
}

TEST_F(SoundPlayback, RecorderTakesEveryCallAndKeepsTheDeviceQuiet) {
  TSoundRecorder recorder;
  recorder.blockingMs = 150;
  SetSoundRecorder(&recorder);
  const QString clip = Clip("tone.wav", ToneWav(300));
  EXPECT_GE(Timed(clip, SND_FILENAME | SND_NODEFAULT), 140);  // blocking: held for blockingMs
  EXPECT_LT(Timed(clip, SND_FILENAME | SND_ASYNC), 150);
  EXPECT_LT(Timed(QString(), 0), 150);  // a stop never waits
  EXPECT_FALSE(SoundPlaying());
  SetSoundRecorder(nullptr);

  ASSERT_EQ(recorder.played.size(), 3u);
  EXPECT_EQ(recorder.played[0].file, clip);
  EXPECT_EQ(recorder.played[0].flags, SND_FILENAME | SND_NODEFAULT);
  EXPECT_EQ(recorder.played[1].flags, SND_FILENAME | SND_ASYNC);
  EXPECT_TRUE(recorder.played[2].file.isEmpty());
  EXPECT_EQ(recorder.Files(), (std::vector<QString>{clip, clip}));
}

}  // namespace

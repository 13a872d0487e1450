// The game's sounds on a real sound server of the test's own (PulseAudio, or
// PipeWire's pulse server), heard at its null sink's monitor and compared
// sample by sample with the files.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "PulseServer.h"
#include "sound/AudioStream.h"
#include "sound/Sound.h"

using namespace sound;
using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

namespace {

constexpr int kRate = PulseServer::kRate;
// Below this a sample counts as silence (about -44 dBFS).
constexpr int kQuiet = 200;

std::int64_t Ms(TClock::duration d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); }
std::size_t Frames(std::chrono::milliseconds d) { return static_cast<std::size_t>(d.count() * kRate / 1000); }

QString GameSound(const char* name) {
  return QFileInfo(QStringLiteral(QUINTARO_GAME_EXE)).absolutePath() + QStringLiteral("/Sounds/") + QLatin1String(name);
}

// The file's first channel, as libsndfile reads it.
std::vector<std::int16_t> FirstChannel(const QString& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
  if (!file) return {};
  std::vector<std::int16_t> all(static_cast<std::size_t>(info.frames * info.channels));
  sf_readf_short(file, all.data(), info.frames);
  sf_close(file);
  std::vector<std::int16_t> first;
  for (std::size_t i = 0; i < all.size(); i += static_cast<std::size_t>(info.channels)) first.push_back(all[i]);
  return first;
}

// A mono 16-bit clip at 44.1 kHz holding exactly these samples.
void WriteClip(const QString& path, const std::vector<std::int16_t>& samples) {
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
  ASSERT_NE(file, nullptr);
  sf_writef_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
  sf_close(file);
}
void WriteTone(const QString& path, std::size_t frames, double hz) {
  std::vector<std::int16_t> tone(frames);
  for (std::size_t i = 0; i < tone.size(); ++i)
    tone[i] = static_cast<std::int16_t>(std::lround(9000 * std::sin(2 * M_PI * hz * static_cast<double>(i) / kRate)));
  WriteClip(path, tone);
}
void WriteTone(const QString& path, std::chrono::milliseconds length, double hz) {
  WriteTone(path, Frames(length), hz);
}

std::optional<std::size_t> FirstLoud(const std::vector<std::int16_t>& s, std::size_t from = 0) {
  for (std::size_t i = from; i < s.size(); ++i)
    if (std::abs(s[i]) > kQuiet) return i;
  return std::nullopt;
}
std::optional<std::size_t> LastLoud(const std::vector<std::int16_t>& s) {
  for (std::size_t i = s.size(); i-- > 0;)
    if (std::abs(s[i]) > kQuiet) return i;
  return std::nullopt;
}
bool SilentFrom(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to = SIZE_MAX) {
  for (std::size_t i = from; i < std::min(to, s.size()); ++i)
    if (std::abs(s[i]) > kQuiet) return false;
  return true;
}

// A stretch of the server's one recording, from when it was asked for.
class Window {
 public:
  explicit Window(SinkRecorder& recorder) : FRecorder(recorder), FBegin(recorder.FrameCount()) {}
  bool Recording() const { return FRecorder.Recording(); }
  void Finish() { FEnd = FRecorder.FrameCount(); }
  // Ends the window once the sink has played `sinkTime` more than it had
  // when asked, however late a busy machine hands those frames over (up to
  // a second; a sink with nothing to play may hand over none): what was
  // played before is then whole in the window.
  void FinishAfter(std::chrono::milliseconds sinkTime) {
    const std::size_t needed = FRecorder.FrameCount() + Frames(sinkTime);
    const auto limit = TClock::now() + 1s;
    while (FRecorder.Recording() && FRecorder.FrameCount() < needed && TClock::now() < limit)
      std::this_thread::sleep_for(5ms);
    Finish();
  }
  std::vector<std::int16_t> Samples() const {
    std::vector<std::int16_t> all = FRecorder.Samples();
    const std::size_t end = std::min(FEnd, all.size());
    return FBegin < end ? std::vector<std::int16_t>(all.begin() + static_cast<long>(FBegin),
                                                    all.begin() + static_cast<long>(end))
                        : std::vector<std::int16_t>();
  }
  TClock::time_point ArrivalOf(std::size_t frame) const { return FRecorder.ArrivalOf(FBegin + frame); }
  std::size_t FrameAt(TClock::time_point time) const {
    const std::size_t at = FRecorder.FrameAt(time);
    return at > FBegin ? at - FBegin : 0;
  }

 private:
  SinkRecorder& FRecorder;
  std::size_t FBegin;
  std::size_t FEnd = SIZE_MAX;
};

class RealServer : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::optional<PulseServer::Kind> kind = PulseServer::Chosen();
    if (!kind || !PulseServer::Missing(*kind).isEmpty()) return;
    gServer = new PulseServer(*kind);
    gStarted = gServer->Start();
  }
  static void TearDownTestSuite() {
    gRecording.reset();
    delete gServer;
    gServer = nullptr;
  }

  void SetUp() override {
    const std::optional<PulseServer::Kind> kind = PulseServer::Chosen();
    if (!kind) GTEST_SKIP() << PulseServer::NoneInstalled().toStdString();
    ASSERT_TRUE(PulseServer::Missing(*kind).isEmpty())
        << PulseServer::Name(*kind) << " was asked for; not installed: " << PulseServer::Missing(*kind).toStdString();
    ASSERT_TRUE(gStarted) << gServer->Log().toStdString();
    if (!gServer->Running()) {
      ASSERT_TRUE(gServer->Start()) << gServer->Log().toStdString();
    }
    ASSERT_TRUE(FFiles.isValid());
    for (auto& [name, value] : FSaved) {
      const char* current = std::getenv(name);
      value = current ? std::optional<std::string>(current) : std::nullopt;
    }
    setenv("PULSE_SERVER", gServer->Address().toLocal8Bit().constData(), 1);
    unsetenv("QUINTARO_AUDIO_DRIVER");  // the game's own choice: the server, else the card
    // No card and no desktop sound theme but the test's own.
    {
      QFile noCards(FFiles.filePath(QStringLiteral("no-cards.conf")));
      ASSERT_TRUE(noCards.open(QIODevice::WriteOnly));
    }
    setenv("ALSA_CONFIG_PATH", QFile::encodeName(FFiles.filePath(QStringLiteral("no-cards.conf"))).constData(), 1);
    setenv("XDG_DATA_HOME", QFile::encodeName(FFiles.filePath(QStringLiteral("home-share"))).constData(), 1);
    setenv("XDG_DATA_DIRS", QFile::encodeName(FFiles.filePath(QStringLiteral("share"))).constData(), 1);
    SetSoundRecorder(nullptr);
    ShutdownSound();
  }
  void TearDown() override {
    PlaySoundW(QString(), 0);
    ShutdownSound();
    if (gServer) gServer->Resume();
    for (const auto& [name, value] : FSaved) {
      if (value) setenv(name, value->c_str(), 1);
      else unsetenv(name);
    }
  }

  // The server's recording from now on, after some silence.
  std::unique_ptr<Window> Record() {
    if (!gRecording || !gRecording->Recording()) {
      gRecording = std::make_unique<SinkRecorder>(*gServer);
      // The sink may first sleep out its longest wait, up to two seconds.
      const auto start = TClock::now();
      while (gRecording->Recording() && gRecording->FrameCount() < Frames(200ms) && TClock::now() - start < 5s)
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(gRecording->Recording());
    auto window = std::make_unique<Window>(*gRecording);
    std::this_thread::sleep_for(100ms);
    return window;
  }
  QString File(const QString& name) const { return FFiles.filePath(name); }

  static PulseServer* gServer;
  static std::unique_ptr<SinkRecorder> gRecording;
  static bool gStarted;
  QTemporaryDir FFiles;
  // The environment as the other tests of the program have it.
  std::pair<const char*, std::optional<std::string>> FSaved[5] = {{"PULSE_SERVER", {}},
                                                                  {"QUINTARO_AUDIO_DRIVER", {}},
                                                                  {"ALSA_CONFIG_PATH", {}},
                                                                  {"XDG_DATA_HOME", {}},
                                                                  {"XDG_DATA_DIRS", {}}};
};
PulseServer* RealServer::gServer = nullptr;
std::unique_ptr<SinkRecorder> RealServer::gRecording;
bool RealServer::gStarted = false;

// Where a clip was found in a recording, and how closely it matched.
struct Found {
  std::size_t start = 0;  // frame of the recording where the clip's frame 0 is
  std::size_t mismatches = 0;
};

// The clip's best match in the recording, its start looked for from `from`
// on: where its first loud sample would put it, and (for a clip heard in a
// mix, or cut into another) at every offset of the next `spread` frames.
Found Locate(const std::vector<std::int16_t>& heard, const std::vector<std::int16_t>& clip, std::size_t from = 0,
             std::size_t spread = 0) {
  const auto count = [&](std::size_t start, std::size_t worst) {
    std::size_t mismatches = 0;
    for (std::size_t i = 0; i < clip.size() && mismatches < worst; ++i) {
      const std::size_t at = start + i;
      if (at >= heard.size() || std::abs(heard[at] - clip[i]) > 64) ++mismatches;
    }
    return mismatches;
  };
  Found best{0, clip.size()};
  const auto clipLoud = FirstLoud(clip);
  const auto heardLoud = FirstLoud(heard, from);
  if (!clipLoud || !heardLoud) return best;
  if (spread == 0) {
    if (*heardLoud >= *clipLoud) best = {*heardLoud - *clipLoud, count(*heardLoud - *clipLoud, clip.size())};
    return best;
  }
  for (std::size_t start = from; start < from + spread && best.mismatches > 0; ++start) {
    const std::size_t mismatches = count(start, best.mismatches);
    if (mismatches < best.mismatches) best = {start, mismatches};
  }
  return best;
}

// Where a clip found at `start` differs from what was heard, for a failure's
// message: a glitch in the middle, a cut end or a recording stopped early
// each read differently.
std::string WhereItDiffers(const std::vector<std::int16_t>& heard, const std::vector<std::int16_t>& clip,
                           std::size_t start) {
  std::size_t first = clip.size(), last = 0;
  for (std::size_t i = 0; i < clip.size(); ++i)
    if (start + i >= heard.size() || std::abs(heard[start + i] - clip[i]) > 64) {
      first = std::min(first, i);
      last = i;
    }
  if (first == clip.size()) return "nowhere";
  return "frames " + std::to_string(first) + " to " + std::to_string(last) + " of " + std::to_string(clip.size()) +
         ", the recording holding " + std::to_string(heard.size() - std::min(heard.size(), start)) + " from the clip's start";
}

// Each of the game's effects, played as the game plays it, arrives whole and
// alone; a blocking one returns as its last sample is heard.
TEST_F(RealServer, EachEffectArrivesWholeAndABlockingOneReturnsAsItEnds) {
  const struct {
    const char* name;
    unsigned flags;
  } effects[] = {
      {"Hold.wav", SND_FILENAME | SND_NODEFAULT | SND_ASYNC},
      {"Release.wav", SND_FILENAME | SND_NODEFAULT | SND_ASYNC},
      {"Select.wav", SND_FILENAME | SND_NODEFAULT | SND_ASYNC},
      {"DiceRattle1.wav", SND_FILENAME | SND_NODEFAULT},
      {"DiceRattle2.wav", SND_FILENAME | SND_NODEFAULT},
      {"Quintaro.wav", SND_FILENAME},
  };
  for (int round = 0; round < 2; ++round)  // the first sound of the run, then the next
    for (const auto& e : effects) {
      SCOPED_TRACE(std::string(e.name) + (round ? " again" : " first"));
      if (round == 0) ShutdownSound();
      const std::vector<std::int16_t> clip = FirstChannel(GameSound(e.name));
      ASSERT_FALSE(clip.empty());
      auto recorder = Record();
      const TClock::time_point asked = TClock::now();
      ASSERT_TRUE(PlaySoundW(GameSound(e.name), e.flags));
      const TClock::time_point returned = TClock::now();
      // The first play of a file decodes it, slowly under the sanitizers.
      const int decodeMs = round == 0 ? 100 : 0;
      if (e.flags & SND_ASYNC) {
        EXPECT_LT(Ms(returned - asked), 60 + decodeMs);
        while (SoundPlaying() && TClock::now() - asked < 5s) std::this_thread::sleep_for(2ms);
      }
      recorder->FinishAfter(200ms);
      const std::vector<std::int16_t> heard = recorder->Samples();
      const Found found = Locate(heard, clip);
      EXPECT_EQ(found.mismatches, 0u) << "differing at " << WhereItDiffers(heard, clip, found.start);
      EXPECT_TRUE(SilentFrom(heard, 0, found.start)) << "something before the clip";
      EXPECT_TRUE(SilentFrom(heard, found.start + clip.size())) << "something after the clip";
      const auto firstSample = recorder->ArrivalOf(found.start + *FirstLoud(clip));
      const auto lastSample = recorder->ArrivalOf(found.start + clip.size() - 1);
      std::cout << "[ sound    ] " << e.name << (round ? " again" : " first") << ": ask to first sample "
                << Ms(firstSample - asked) << " ms";
      if (!(e.flags & SND_ASYNC)) {
        std::cout << ", last sample to return " << Ms(returned - lastSample) << " ms";
        EXPECT_LT(Ms(returned - lastSample), 30) << "dead time after the clip";
        EXPECT_GT(Ms(returned - lastSample), -15) << "returned before the clip was heard";
      }
      std::cout << "\n";
      EXPECT_LT(Ms(firstSample - asked), 60 + decodeMs);
    }
}

TEST_F(RealServer, ANewSoundCutsTheOldAndAStopSilences) {
  const std::vector<std::int16_t> hold = FirstChannel(GameSound("Hold.wav"));
  for (bool stop : {false, true}) {
    SCOPED_TRACE(stop ? "stop" : "new sound");
    auto recorder = Record();
    ASSERT_TRUE(PlaySoundW(GameSound("Quintaro.wav"), SND_FILENAME | SND_ASYNC));
    std::this_thread::sleep_for(400ms);
    const TClock::time_point cut = TClock::now();
    if (stop) PlaySoundW(QString(), 0);
    else ASSERT_TRUE(PlaySoundW(GameSound("Hold.wav"), SND_FILENAME | SND_NODEFAULT | SND_ASYNC));
    std::this_thread::sleep_for(700ms);
    recorder->Finish();
    const std::vector<std::int16_t> heard = recorder->Samples();
    const std::size_t cutAt = recorder->FrameAt(cut);
    ASSERT_FALSE(SilentFrom(heard, 0, cutAt)) << "the fanfare was not heard";
    std::size_t endsAt = cutAt;  // after this nothing more may be heard
    if (!stop) {
      const Found found = Locate(heard, hold, cutAt - Frames(20ms), Frames(100ms));
      EXPECT_EQ(found.mismatches, 0u);
      endsAt = found.start + hold.size();
    }
    EXPECT_TRUE(SilentFrom(heard, endsAt + Frames(50ms))) << "the fanfare went on";
    if (stop) {
      const auto last = LastLoud(std::vector<std::int16_t>(heard.begin(), heard.end()));
      ASSERT_TRUE(last);
      std::cout << "[ sound    ] stop to silence " << Ms(recorder->ArrivalOf(*last) - cut) << " ms\n";
    }
  }
}

TEST_F(RealServer, AMissingFileIsSilentAndAMissingFanfareGivesTheDefaultSound) {
  const QString missing = File(QStringLiteral("no-such-sound.wav"));
  // Without a sound theme the chirp; with one, its bell.
  QDir().mkpath(File(QStringLiteral("theme/sounds/freedesktop/stereo")));
  QFile index(File(QStringLiteral("theme/sounds/freedesktop/index.theme")));
  ASSERT_TRUE(index.open(QIODevice::WriteOnly));
  index.write("[Sound Theme]\nName=Default\nDirectories=stereo\n\n[stereo]\nOutputProfile=stereo\n");
  index.close();
  WriteTone(File(QStringLiteral("theme/sounds/freedesktop/stereo/bell.wav")), 400ms, 523.0);
  const struct {
    const char* what;
    unsigned flags;
    bool theme;
    int heardMs;  // 0: nothing
  } cases[] = {
      {"no default asked", SND_FILENAME | SND_NODEFAULT, false, 0},
      {"no default asked, async", SND_FILENAME | SND_NODEFAULT | SND_ASYNC, false, 0},
      {"the chirp", SND_FILENAME, false, 220},
      {"the theme's bell", SND_FILENAME, true, 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.theme) setenv("XDG_DATA_DIRS", QFile::encodeName(File(QStringLiteral("theme"))).constData(), 1);
    auto recorder = Record();
    EXPECT_FALSE(PlaySoundW(missing, c.flags));
    std::this_thread::sleep_for(600ms);
    recorder->Finish();
    const std::vector<std::int16_t> heard = recorder->Samples();
    const auto first = FirstLoud(heard);
    if (c.heardMs == 0) {
      EXPECT_FALSE(first);
      continue;
    }
    ASSERT_TRUE(first);
    const auto last = LastLoud(heard);
    EXPECT_NEAR(static_cast<double>(*last - *first) * 1000 / kRate, c.heardMs, 30);
  }
}

// Any length plays whole: a fanfare of six seconds holds its caller (the
// celebration) for six seconds, and no more.
TEST_F(RealServer, ASixSecondFanfarePlaysWholeAndHoldsForItsLength) {
  const QString fanfare = File(QStringLiteral("Quintaro.wav"));
  WriteTone(fanfare, 6000ms, 440.0);
  auto recorder = Record();
  const TClock::time_point asked = TClock::now();
  ASSERT_TRUE(PlaySoundW(fanfare, SND_FILENAME));
  const auto held = TClock::now() - asked;
  recorder->FinishAfter(200ms);
  EXPECT_GE(Ms(held), 6000);
  EXPECT_LT(Ms(held), 6000 + 100);
  // Three samples of the six seconds have been seen off by more than the
  // tolerance under the sanitizers; a stretch lost, added or cut off shifts
  // everything after it and counts in the thousands.
  const std::vector<std::int16_t> clip = FirstChannel(fanfare);
  EXPECT_LE(Locate(recorder->Samples(), clip).mismatches, clip.size() / 10000) << "of " << clip.size() << " frames";
}

// A server killed, or stopped (late: it answers once let go), at the first
// sound or in the middle of one, costs the sounds of that moment, quickly,
// plays none of them late, and none after it answers again.
TEST_F(RealServer, AServerKilledStoppedOrLateAtTheFirstSoundIsHeardAgainLater) {
  const QString rattle = GameSound("DiceRattle1.wav");
  const std::vector<std::int16_t> hold = FirstChannel(GameSound("Hold.wav"));
  const std::vector<std::int16_t> release = FirstChannel(GameSound("Release.wav"));
  const auto rattleLength = std::chrono::microseconds(FirstChannel(rattle).size() * 1'000'000 / kRate);
  enum class Fault { Killed, Stopped, StoppedMidClip };
  for (Fault fault : {Fault::Killed, Fault::Stopped, Fault::StoppedMidClip}) {
    SCOPED_TRACE(static_cast<int>(fault));
    ShutdownSound();
    if (fault == Fault::Killed) gServer->Kill();
    if (fault == Fault::Stopped) gServer->Pause();
    if (fault == Fault::StoppedMidClip) {
      ASSERT_TRUE(PlaySoundW(GameSound("Hold.wav"), SND_FILENAME | SND_NODEFAULT));
      std::thread([] {
        std::this_thread::sleep_for(200ms);
        gServer->Pause();
      }).detach();
    }
    // The rattle holds the game for its length and a little, never more.
    TClock::time_point asked = TClock::now();
    PlaySoundW(rattle, SND_FILENAME | SND_NODEFAULT);
    EXPECT_LT(Ms(TClock::now() - asked), Ms(rattleLength) + 250);
    // A click asked for meanwhile returns at once, and is not played late.
    asked = TClock::now();
    PlaySoundW(GameSound("Release.wav"), SND_FILENAME | SND_NODEFAULT | SND_ASYNC);
    EXPECT_LT(Ms(TClock::now() - asked), 150);
    // Longer than a sound may come late.
    std::this_thread::sleep_for(audio::kLateBy + 250ms);
    if (fault == Fault::Killed) {
      gRecording.reset();
      ASSERT_TRUE(gServer->Start());
    } else gServer->Resume();
    {
      auto recorder = Record();
      std::this_thread::sleep_for(700ms);
      recorder->Finish();
      // The server may still play out what it held of the clip it was
      // playing when it stopped (the game keeps a quarter of a second
      // ahead); nothing asked for meanwhile.
      const std::vector<std::int16_t> heard = recorder->Samples();
      const auto last = LastLoud(heard);
      EXPECT_TRUE(SilentFrom(heard, Frames(250ms + 60ms)))
          << "played late, up to " << (last ? *last * 1000 / kRate : 0) << " ms";
      EXPECT_GT(Locate(heard, release, 0, heard.size()).mismatches, release.size() / 2) << "the click played late";
    }
    // Once the game tries again, it is heard.
    std::this_thread::sleep_for(audio::kRetryAfter);
    auto recorder = Record();
    ASSERT_TRUE(PlaySoundW(GameSound("Hold.wav"), SND_FILENAME | SND_NODEFAULT));
    recorder->FinishAfter(200ms);
    EXPECT_EQ(Locate(recorder->Samples(), hold).mismatches, 0u);
  }
}

// Every effect, and a clip of full-scale samples of both signs, reaches the
// sink exactly as its file holds it: not a sample off by even one step.
TEST_F(RealServer, EveryEffectAndAFullScaleClipArriveSampleForSample) {
  const QString loud = File(QStringLiteral("full-scale.wav"));
  {
    const std::int16_t steps[] = {32767, -32768, 32766, -32767, 16385, -16385, 20000, -30000};
    std::vector<std::int16_t> clip(Frames(200ms));
    for (std::size_t i = 0; i < clip.size(); ++i) clip[i] = steps[(i / 4) % std::size(steps)];
    WriteClip(loud, clip);
  }
  const QString effects[] = {loud,
                             GameSound("Hold.wav"),
                             GameSound("Release.wav"),
                             GameSound("Select.wav"),
                             GameSound("DiceRattle1.wav"),
                             GameSound("DiceRattle2.wav"),
                             GameSound("Quintaro.wav")};
  // Played blocking as the game plays them, whose window is served while
  // it waits: the wait still ends as the clip does.
  int served = 0;
  SetWhileBlocked([&] { ++served; });
  const struct TUnset {
    ~TUnset() { SetWhileBlocked(nullptr); }
  } unset;
  for (const QString& effect : effects) {
    SCOPED_TRACE(effect.toStdString());
    const std::vector<std::int16_t> clip = FirstChannel(effect);
    ASSERT_FALSE(clip.empty());
    auto recorder = Record();
    served = 0;
    ASSERT_TRUE(PlaySoundW(effect, SND_FILENAME | SND_NODEFAULT));
    const TClock::time_point returned = TClock::now();
    recorder->FinishAfter(200ms);
    const std::vector<std::int16_t> heard = recorder->Samples();
    const Found found = Locate(heard, clip);
    ASSERT_EQ(found.mismatches, 0u);
    EXPECT_GT(served, 0);
    // PipeWire answers the drain that ends a blocking clip only with the
    // graph cycle after the one that played its last sample, a quantum later
    // (1024 frames, 23 ms at 44.1 kHz): measured 31-39 ms there for Hold and
    // Release played blocking, against at most 16 ms on PulseAudio.
    const int deadTimeMs = gServer->Which() == PulseServer::Kind::PipeWire ? 30 + 1024 * 1000 / kRate : 30;
    EXPECT_LT(Ms(returned - recorder->ArrivalOf(found.start + clip.size() - 1)), deadTimeMs)
        << "dead time after the clip";
    std::size_t differ = 0, first = clip.size();
    for (std::size_t i = 0; i < clip.size(); ++i)
      if (heard[found.start + i] != clip[i]) {
        ++differ;
        first = std::min(first, i);
      }
    EXPECT_EQ(differ, 0u) << "of " << clip.size() << " samples, the first at " << first;
  }
}

// A clip's last part shorter than the server's period (PipeWire's is 256 to
// 1024 frames) is played only once the stream is drained: each clip here
// ends a part way into a period and is heard to its last sample, played
// blocking as the rattles are and on its own as the clicks are.
TEST_F(RealServer, AClipEndingPartWayIntoAPeriodIsHeardToItsLastSample) {
  const struct {
    std::size_t frames;
    unsigned flags;
  } cases[] = {
      {4 * 1024 + 37, SND_FILENAME | SND_NODEFAULT},
      {4 * 1024 + 300, SND_FILENAME | SND_NODEFAULT},
      {8 * 1024 + 700, SND_FILENAME | SND_NODEFAULT},
      {4 * 1024 + 300, SND_FILENAME | SND_NODEFAULT | SND_ASYNC},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.frames) + ((c.flags & SND_ASYNC) ? " frames, async" : " frames"));
    const QString path = File(QStringLiteral("tone-%1.wav").arg(c.frames));
    WriteTone(path, c.frames, 440.0);
    const std::vector<std::int16_t> clip = FirstChannel(path);
    ASSERT_EQ(clip.size(), c.frames);
    auto recorder = Record();
    const TClock::time_point asked = TClock::now();
    ASSERT_TRUE(PlaySoundW(path, c.flags));
    while (SoundPlaying() && TClock::now() - asked < 5s) std::this_thread::sleep_for(2ms);
    recorder->FinishAfter(200ms);
    const std::vector<std::int16_t> heard = recorder->Samples();
    const Found found = Locate(heard, clip);
    EXPECT_EQ(found.mismatches, 0u) << "of " << clip.size() << " frames";
    const auto last = LastLoud(heard);
    ASSERT_TRUE(last);
    EXPECT_EQ(*last, found.start + *LastLoud(clip)) << "the clip's end was lost";
  }
}

// A server that restarts (killed while idle, or in the middle of a clip,
// then started again at once) plays the next clip: the game tries it again
// as soon as its socket answers, not a few seconds on.
TEST_F(RealServer, AServerThatRestartsIsHeardAtTheNextClip) {
  const std::vector<std::int16_t> hold = FirstChannel(GameSound("Hold.wav"));
  for (bool midClip : {false, true}) {
    SCOPED_TRACE(midClip ? "killed in a clip" : "killed while idle");
    ShutdownSound();
    if (midClip) {
      ASSERT_TRUE(PlaySoundW(GameSound("Quintaro.wav"), SND_FILENAME | SND_ASYNC));
      std::this_thread::sleep_for(300ms);
      gServer->Kill();
      std::this_thread::sleep_for(100ms);
    } else {
      gServer->Kill();
      EXPECT_FALSE(PlaySoundW(GameSound("Hold.wav"), SND_FILENAME | SND_NODEFAULT)) << "no server, yet heard";
    }
    const TClock::time_point failed = TClock::now();
    gRecording.reset();
    ASSERT_TRUE(gServer->Start()) << gServer->Log().toStdString();
    auto recorder = Record();
    EXPECT_LT(TClock::now() - failed, audio::kRetryAfter) << "too slow to show the retry";
    EXPECT_TRUE(PlaySoundW(GameSound("Hold.wav"), SND_FILENAME | SND_NODEFAULT));
    recorder->FinishAfter(200ms);
    EXPECT_EQ(Locate(recorder->Samples(), hold).mismatches, 0u) << "of " << hold.size() << " frames";
  }
}

}  // namespace

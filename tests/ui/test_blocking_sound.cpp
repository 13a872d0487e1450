// A blocking sound far longer than any of the game's own (a rattle of ten
// minutes, a desktop bell of one) holds the game only up to the bound, and
// the window repaints all the while; the timers still wait for its end.
#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <functional>
#include <chrono>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sound/Sound.h"
#include "support/Fixture.h"
#include "support/MainProbe.h"
#include "ui/Main.h"

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

namespace {

void PutLE(QByteArray& b, unsigned v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Mono 8-bit PCM at 8 kHz: ten minutes in under 5 MB, well inside the
// bounds of what the game reads and decodes.
void WriteLongWav(const QString& path, int seconds) {
  const unsigned rate = 8000, data = rate * static_cast<unsigned>(seconds);
  QByteArray wav("RIFF");
  PutLE(wav, 36 + data, 4);
  wav.append("WAVEfmt ");
  PutLE(wav, 16, 4);
  PutLE(wav, 1, 2);
  PutLE(wav, 1, 2);
  PutLE(wav, rate, 4);
  PutLE(wav, rate, 4);
  PutLE(wav, 1, 2);
  PutLE(wav, 8, 2);
  wav.append("data");
  PutLE(wav, data, 4);
  QByteArray samples(static_cast<qsizetype>(data), '\x80');
  for (qsizetype i = 0; i < samples.size(); i += 40) samples[i] = '\xc0';
  wav.append(samples);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(wav), wav.size());
}

// Paint events of the window, each with the time it came.
class PaintLog : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      std::lock_guard lock(FLock);
      FPaints.push_back(TClock::now());
    }
    return false;
  }
  std::vector<TClock::time_point> Paints() {
    std::lock_guard lock(FLock);
    return FPaints;
  }

 private:
  std::mutex FLock;
  std::vector<TClock::time_point> FPaints;
};

class BlockingSound : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(FFiles.isValid());
    for (auto& [name, value] : FSaved)
      value = qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
    qputenv("QUINTARO_AUDIO_DRIVER", "dummy");
    qputenv("XDG_DATA_HOME", QFile::encodeName(FFiles.filePath(QStringLiteral("home"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(FFiles.filePath(QStringLiteral("share"))));
    sound::ShutdownSound();
    sound::SetSoundRecorder(nullptr);
  }
  void TearDown() override {
    sound::PlaySoundW(QString(), 0);
    sound::ShutdownSound();
    for (const auto& [name, value] : FSaved)
      if (value) qputenv(name, *value);
      else qunsetenv(name);
    MainWindowTest::TearDown();
  }

  // Plays, while another thread asks the window for a repaint every 25 ms
  // as a window system would; how long the play held the caller, and the
  // longest a repaint was kept waiting.
  struct THeld {
    std::chrono::milliseconds held, longestWait;
    std::size_t asked;
  };
  THeld PlayWhileRepainting(const std::function<void()>& play) {
    PaintLog log;
    w->installEventFilter(&log);
    std::mutex lock;
    std::vector<TClock::time_point> asked;
    std::atomic<bool> done{false};
    std::thread asker([&] {
      while (!done) {
        {
          std::lock_guard hold(lock);
          asked.push_back(TClock::now());
        }
        QMetaObject::invokeMethod(w.get(), [this] { w->update(); }, Qt::QueuedConnection);
        std::this_thread::sleep_for(25ms);
      }
    });
    const TClock::time_point start = TClock::now();
    play();
    const TClock::time_point returned = TClock::now();
    done = true;
    asker.join();
    w->removeEventFilter(&log);
    const std::vector<TClock::time_point> paints = log.Paints();
    TClock::duration longest{};
    std::size_t count = 0;
    for (const TClock::time_point ask : asked) {
      if (ask > returned - 100ms) break;  // answered by the play's own end
      ++count;
      auto answer = std::lower_bound(paints.begin(), paints.end(), ask);
      longest = std::max(longest, answer == paints.end() ? returned - ask : *answer - ask);
    }
    return {std::chrono::duration_cast<std::chrono::milliseconds>(returned - start),
            std::chrono::duration_cast<std::chrono::milliseconds>(longest), count};
  }

  QString File(const QString& name) const { return FFiles.filePath(name); }

 private:
  QTemporaryDir FFiles;
  std::pair<const char*, std::optional<QByteArray>> FSaved[3] = {
      {"QUINTARO_AUDIO_DRIVER", {}}, {"XDG_DATA_HOME", {}}, {"XDG_DATA_DIRS", {}}};
};

TEST_F(BlockingSound, ALongRattleOrThemeBellHoldsOnlyUpToTheBoundAndTheWindowRepaints) {
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  // What the program queued behind its first paint (the icon, and Qt's own
  // round trip to the display, which runs the whole event loop once) runs
  // now, as it does long before a game's first roll.
  QTest::qWait(200);
  // A rattle of ten minutes beside the game, as the roll plays it.
  WriteLongWav(File(QStringLiteral("game/Sounds/DiceRattle1.wav")), 600);
  // A bell of a minute in the desktop's theme, heard for a fanfare that is missing.
  WriteLongWav(File(QStringLiteral("home/sounds/freedesktop/stereo/bell.wav")), 60);
  {
    QFile index(File(QStringLiteral("home/sounds/freedesktop/index.theme")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Sound Theme]\nName=Default\nDirectories=stereo\n\n[stereo]\nOutputProfile=stereo\n");
  }
  struct TCase {
    const char* what;
    std::function<void()> play;
  } const cases[] = {
      {"a ten-minute rattle",
       [&] {
         Session(w).FAppDir = File(QStringLiteral("game/"));
         w->PlaySoundFile(QStringLiteral("DiceRattle1.wav"), false);
       }},
      {"a one-minute theme bell",
       [&] { sound::PlaySoundW(File(QStringLiteral("game/Sounds/Quintaro.wav")), sound::SND_FILENAME); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A tumble's tick, due all the while, waits for the sound to end.
    int ticks = 0;
    QTimer tick;
    tick.setInterval(20);
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start();
    const THeld held = PlayWhileRepainting(c.play);
    EXPECT_EQ(ticks, 0) << "a timer fired while the sound held the game";
    tick.stop();
    std::cout << "[ held     ] " << c.what << ": " << held.held.count() << " ms, the longest repaint waited "
              << held.longestWait.count() << " ms of " << held.asked << " asked\n";
    EXPECT_GE(held.held, sound::kLongestBlocking);
    EXPECT_LT(held.held, sound::kLongestBlocking + 500ms);
    EXPECT_GT(held.asked, 100u);
    EXPECT_LT(held.longestWait, 100ms);
  }
}

}  // namespace

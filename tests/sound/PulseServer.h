#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// A sound server of the test's own that speaks PulseAudio's protocol: Debian's
// PulseAudio daemon, or PipeWire with its pulse server and WirePlumber (what
// most desktops run), on a session bus of its own. Either has its own
// runtime, home and config folders, one null sink of 44.1 kHz stereo and the
// native protocol on a private socket. No system or user server or bus is
// started or reached.
class PulseServer {
 public:
  enum class Kind { PulseAudio, PipeWire };
  static constexpr int kRate = 44100;

  // The server the tests run on: the one QUINTARO_TEST_SOUND_SERVER names
  // (pipewire, pulseaudio), else PipeWire where it is installed, else
  // PulseAudio; none when neither is.
  static std::optional<Kind> Chosen();
  // Empty when the kind is installed, else what is missing, named by package.
  static QString Missing(Kind kind);
  // Why no server was chosen: what to install.
  static QString NoneInstalled();
  static const char* Name(Kind kind);

  explicit PulseServer(Kind kind);
  ~PulseServer();
  Kind Which() const { return FKind; }

  // Starts what is not running and waits until it answers and plays to the
  // sink; false when it does not.
  bool Start();
  bool Running() const;
  // The process that answers the game (pulseaudio, or pipewire-pulse while
  // PipeWire and WirePlumber run on): gone at once, as a crash leaves it.
  void Kill();
  void Pause();             // SIGSTOP: it holds every connection and answers nothing
  void Resume();            // SIGCONT
  QString Address() const;  // for PULSE_SERVER
  QString Log() const;

 private:
  struct Helper {
    QString name;
    std::unique_ptr<QProcess> process;
    qint64 pid = 0;
  };
  void WriteConfig();
  bool LaunchFrom(std::size_t from);
  bool Launch(Helper& helper, const QString& program, const QStringList& arguments, const QString& socket);
  void Stop(Helper& helper);
  bool PlaysToTheSink();
  QProcessEnvironment Environment() const;
  QString Path(const char* name) const { return FDir.filePath(QLatin1String(name)); }

  Kind FKind;
  QTemporaryDir FDir;
  // In the order they start; the last one answers the game.
  std::vector<Helper> FHelpers;
};

// What reaches the null sink, recorded from its monitor as it arrives: the
// left channel of each frame and the time each block of it came in. One
// recording runs for as long as the server does: the null sink sleeps for as
// long as its least demanding client lets it, up to two seconds, and a new
// recording would wait that out before its first block.
class SinkRecorder {
 public:
  explicit SinkRecorder(const PulseServer& server);
  ~SinkRecorder();
  bool Recording() const { return FOpen && FReading; }
  std::size_t FrameCount() const;
  // Ends the recording; the samples and times stay.
  void Finish();

  using TClock = std::chrono::steady_clock;
  std::vector<std::int16_t> Samples() const;
  // When frame i had arrived.
  TClock::time_point ArrivalOf(std::size_t frame) const;
  TClock::time_point Started() const { return FStarted; }
  // The frame that arrived at `time`, roughly.
  std::size_t FrameAt(TClock::time_point time) const;

 private:
  struct Block {
    std::size_t endFrame;
    TClock::time_point arrived;
  };
  void Run(void* stream);

  std::atomic<bool> FStop{false};
  std::atomic<bool> FReading{true};
  bool FOpen = false;
  TClock::time_point FStarted{};
  mutable std::mutex FLock;
  std::vector<std::int16_t> FSamples;
  std::vector<Block> FBlocks;
  std::thread FThread;
};

#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

// A PulseAudio daemon of the test's own: its own runtime and home folders,
// one null sink of 44.1 kHz stereo, the native protocol on a private socket.
// No system or user daemon is started or reached.
class PulseServer {
 public:
  static constexpr int kRate = 44100;
  static bool Installed();

  PulseServer();
  ~PulseServer();

  // Starts the daemon and waits until it answers; false when it does not.
  bool Start();
  bool Running() const { return FDaemon.state() != QProcess::NotRunning; }
  void Kill();              // gone at once, as a crash leaves it
  void Pause();             // SIGSTOP: it holds every connection and answers nothing
  void Resume();            // SIGCONT
  QString Address() const;  // for PULSE_SERVER
  QString Log() const;

 private:
  QTemporaryDir FDir;
  QProcess FDaemon;
  qint64 FPid = 0;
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

/*
 * Runs a private PulseAudio daemon for the sound tests and records what its null sink plays. The
 * constructor writes the daemon's configuration into a temporary folder; Start launches it and
 * polls the socket until a connection succeeds, so a recorder belongs after a successful Start.
 * SinkRecorder reads the sink's monitor on a thread of its own, which appends samples and block
 * times under FLock, and the accessors take the same lock to read them.
 */
#include "PulseServer.h"

#include <pulse/simple.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstring>

bool PulseServer::Installed() { return !QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty(); }

PulseServer::PulseServer() {
  QFile config(FDir.filePath(QStringLiteral("server.pa")));
  if (config.open(QIODevice::WriteOnly))
    config.write(
        "load-module module-null-sink sink_name=quintaro rate=44100 channels=2 norewinds=1\n"
        "set-default-sink quintaro\n"
        "load-module module-native-protocol-unix auth-anonymous=1 socket=" +
        QFile::encodeName(FDir.filePath(QStringLiteral("native"))) + "\n");
}

PulseServer::~PulseServer() { Kill(); }

bool PulseServer::Start() {
  Kill();
  // A killed daemon can leave its socket file behind; the new one needs the path free.
  QFile::remove(FDir.filePath(QStringLiteral("native")));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* folder : {"home", "runtime"}) QDir(FDir.path()).mkpath(QLatin1String(folder));
  QFile::setPermissions(FDir.filePath(QStringLiteral("runtime")),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  env.insert(QStringLiteral("HOME"), FDir.filePath(QStringLiteral("home")));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FDir.filePath(QStringLiteral("runtime")));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), FDir.filePath(QStringLiteral("home/.config")));
  // No session bus to find or start: the daemon needs none.
  env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/quintaro-no-bus"));
  env.remove(QStringLiteral("PULSE_SERVER"));
  FDaemon.setProcessEnvironment(env);
  // Appending keeps the output of earlier runs, so Log covers every Start on this object.
  FDaemon.setStandardOutputFile(FDir.filePath(QStringLiteral("daemon.log")), QIODevice::Append);
  FDaemon.setProcessChannelMode(QProcess::MergedChannels);
  // Root is how CI runs: the daemon warns and carries on, as a per-user
  // server of root's own. It leaves by itself should the test not end it.
  FDaemon.start(
      QStringLiteral("pulseaudio"),
      {QStringLiteral("-n"), QStringLiteral("--file=") + FDir.filePath(QStringLiteral("server.pa")),
       QStringLiteral("--daemonize=no"), QStringLiteral("--use-pid-file=no"), QStringLiteral("--exit-idle-time=120"),
       QStringLiteral("--system=no"), QStringLiteral("--log-target=stderr"), QStringLiteral("--log-level=warning")});
  if (!FDaemon.waitForStarted(10000)) return false;
  FPid = FDaemon.processId();
  const std::string socketPath = QFile::encodeName(FDir.filePath(QStringLiteral("native"))).toStdString();
  // A started process is not yet a listening one, so the socket is tried up to 1000 times, 10 ms
  // apart: about ten seconds. A daemon that has exited ends the wait early.
  for (int i = 0; i < 1000; ++i) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
    const bool answered = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    if (answered) return true;
    if (FDaemon.state() == QProcess::NotRunning) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

void PulseServer::Kill() {
  if (FDaemon.state() == QProcess::NotRunning) return;
  ::kill(static_cast<pid_t>(FPid), SIGCONT);
  FDaemon.kill();
  // Waiting reaps the process and brings the state back to NotRunning, which Start needs before it
  // can launch FDaemon again.
  FDaemon.waitForFinished(10000);
}

void PulseServer::Pause() { ::kill(static_cast<pid_t>(FPid), SIGSTOP); }
void PulseServer::Resume() { ::kill(static_cast<pid_t>(FPid), SIGCONT); }

QString PulseServer::Address() const { return QStringLiteral("unix:") + FDir.filePath(QStringLiteral("native")); }

QString PulseServer::Log() const {
  QFile log(FDir.filePath(QStringLiteral("daemon.log")));
  return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

namespace {
// Small blocks: each one's arrival time stands for its frames.
constexpr std::size_t kBlockFrames = PulseServer::kRate / 200;
}  // namespace

SinkRecorder::SinkRecorder(const PulseServer& server) {
  const pa_sample_spec sampleFormat{PA_SAMPLE_S16LE, PulseServer::kRate, 2};
  // A block is 44100 / 200 = 220 whole frames, about 5 ms; at 4 bytes a frame the server is asked
  // for fragments of 880 bytes. The -1 leaves the maximum length to the server, and the three
  // zeros concern playback only.
  const pa_buffer_attr buffer{static_cast<std::uint32_t>(-1), 0, 0, 0, static_cast<std::uint32_t>(kBlockFrames * 4)};
  const QByteArray address = server.Address().toLocal8Bit();
  int error = 0;
  pa_simple* stream = pa_simple_new(address.constData(), "quintaro-tests", PA_STREAM_RECORD, "quintaro.monitor",
                                    "what the sink plays", &sampleFormat, nullptr, &buffer, &error);
  // Without a stream no thread starts and FOpen stays false, so Recording reports false.
  if (!stream) return;
  FOpen = true;
  FStarted = TClock::now();
  // From here the thread owns the stream and frees it. It starts last, once FOpen and FStarted
  // have their final values.
  FThread = std::thread([this, stream] { Run(stream); });
}

SinkRecorder::~SinkRecorder() { Finish(); }

void SinkRecorder::Run(void* opaque) {
  auto* stream = static_cast<pa_simple*>(opaque);
  std::vector<std::int16_t> block(kBlockFrames * 2);
  while (!FStop) {
    int error = 0;
    // Returns once a whole block is in; a lost connection makes it fail, which ends the recording.
    if (pa_simple_read(stream, block.data(), block.size() * sizeof(std::int16_t), &error) < 0) break;
    // Taken before the lock, so an accessor holding FLock cannot delay the time noted.
    const auto now = TClock::now();
    std::lock_guard lock(FLock);
    for (std::size_t i = 0; i < kBlockFrames; ++i) FSamples.push_back(block[2 * i]);
    // The end is one past the block's last frame: 220 after the first block, 440 after the second.
    FBlocks.push_back({FSamples.size(), now});
  }
  FReading = false;
  pa_simple_free(stream);
}

std::size_t SinkRecorder::FrameCount() const {
  std::lock_guard lock(FLock);
  return FSamples.size();
}

void SinkRecorder::Finish() {
  // The flag is looked at only between blocks, so the join waits for the read under way. A second
  // call finds nothing left to join.
  FStop = true;
  if (FThread.joinable()) FThread.join();
}

std::vector<std::int16_t> SinkRecorder::Samples() const {
  std::lock_guard lock(FLock);
  return FSamples;
}

SinkRecorder::TClock::time_point SinkRecorder::ArrivalOf(std::size_t frame) const {
  std::lock_guard lock(FLock);
  for (const Block& b : FBlocks)
    if (frame < b.endFrame) return b.arrived;
  // A frame not yet recorded gets the latest block's time, or the start time when no block has
  // come.
  return FBlocks.empty() ? FStarted : FBlocks.back().arrived;
}

std::size_t SinkRecorder::FrameAt(TClock::time_point time) const {
  std::lock_guard lock(FLock);
  // Blocks lie in order of arrival, so the first match is the earliest. The answer is that block's
  // end, exact only to a block.
  for (const Block& b : FBlocks)
    if (b.arrived >= time) return b.endFrame;
  return FSamples.size();
}

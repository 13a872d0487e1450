#include "PulseServer.h"

#include <pulse/simple.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cstring>

namespace {

bool Found(const char* program) { return !QStandardPaths::findExecutable(QLatin1String(program)).isEmpty(); }

// Whether something listens on the socket yet.
bool Answers(const QString& path) {
  const std::string socketPath = QFile::encodeName(path).toStdString();
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
  const bool answered = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  ::close(fd);
  return answered;
}

bool Write(const QString& path, const QByteArray& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QByteArray Encoded(const QString& path) { return QFile::encodeName(path); }

// The daemon's and the pulse server's own settings, nothing read from the
// system's or the user's: the clock runs at the sink's rate only, so that
// what the sink plays is what the clip holds, sample for sample. Their data
// threads run at real-time priority where the user may have it (root, or a
// limit given to the audio group), as a desktop's do through RealtimeKit:
// without it, a busy machine starves the graph and cuts gaps into the sound.
QByteArray PipeWireConfig() {
  return R"(context.properties = {
  core.daemon = true
  core.name = pipewire-0
  default.clock.rate = 44100
  default.clock.allowed-rates = [ 44100 ]
  support.dbus = false
  mem.allow-mlock = false
  log.level = 2
}
context.spa-libs = {
  audio.convert.* = audioconvert/libspa-audioconvert
  support.* = support/libspa-support
}
context.modules = [
  { name = libpipewire-module-rt args = { nice.level = -11 rt.prio = 88 rtkit.enabled = false rtportal.enabled = false } flags = [ ifexists nofail ] }
  { name = libpipewire-module-protocol-native }
  { name = libpipewire-module-profiler }
  { name = libpipewire-module-metadata }
  { name = libpipewire-module-spa-node-factory }
  { name = libpipewire-module-client-node }
  { name = libpipewire-module-client-device }
  { name = libpipewire-module-access args = { } }
  { name = libpipewire-module-adapter }
  { name = libpipewire-module-link-factory }
  { name = libpipewire-module-session-manager }
]
context.objects = [
  { factory = spa-node-factory
    args = { factory.name = support.node.driver node.name = Dummy-Driver node.group = pipewire.dummy priority.driver = 20000 } }
  { factory = adapter
    args = {
      factory.name = support.null-audio-sink
      node.name = quintaro
      node.description = "Quintaro tests"
      media.class = Audio/Sink
      audio.rate = 44100
      audio.channels = 2
      audio.position = [ FL FR ]
      object.linger = true
      monitor.channel-volumes = true
    } }
]
)";
}

QByteArray PipeWirePulseConfig(const QString& socket) {
  return R"(context.properties = {
  support.dbus = false
  mem.allow-mlock = false
  log.level = 2
}
context.spa-libs = {
  audio.convert.* = audioconvert/libspa-audioconvert
  support.* = support/libspa-support
}
context.modules = [
  { name = libpipewire-module-rt args = { nice.level = -11 rt.prio = 88 rtkit.enabled = false rtportal.enabled = false } flags = [ ifexists nofail ] }
  { name = libpipewire-module-protocol-native }
  { name = libpipewire-module-client-node }
  { name = libpipewire-module-adapter }
  { name = libpipewire-module-metadata }
  { name = libpipewire-module-protocol-pulse args = { server.address = [ "unix:)" +
         Encoded(socket) + R"(" ] } }
]
)";
}

// WirePlumber links the streams to the sink. Its devices (cards, Bluetooth,
// cameras) stay off. Version 0.4 reads Lua, 0.5 SPA-JSON profiles.
constexpr const char* kSystemWirePlumber = "/usr/share/wireplumber";

bool WirePlumberTakesProfiles() {
  QFile system(QLatin1String(kSystemWirePlumber) + QStringLiteral("/wireplumber.conf"));
  return system.open(QIODevice::ReadOnly) && system.readAll().contains("wireplumber.profiles");
}

bool WriteWirePlumberConfig(const QString& dir) {
  QDir().mkpath(dir);
  if (WirePlumberTakesProfiles()) {
    QDir().mkpath(dir + QStringLiteral("/wireplumber.conf.d"));
    return Write(dir + QStringLiteral("/wireplumber.conf.d/50-quintaro-tests.conf"), R"(wireplumber.profiles = {
  main = {
    monitor.alsa = disabled
    monitor.alsa-midi = disabled
    monitor.bluez = disabled
    monitor.bluez-midi = disabled
    monitor.v4l2 = disabled
    monitor.libcamera = disabled
    support.logind = disabled
  }
}
)");
  }
  // 0.4 finds its Lua only beside its own file: the system's is copied.
  for (const char* part : {"main.lua.d", "policy.lua.d"}) {
    const QString from = QLatin1String(kSystemWirePlumber) + QLatin1Char('/') + QLatin1String(part);
    const QString to = dir + QLatin1Char('/') + QLatin1String(part);
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList({QStringLiteral("*.lua")}, QDir::Files))
      if (!QFile::copy(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name)) return false;
  }
  return Write(dir + QStringLiteral("/main.lua.d/51-quintaro-tests.lua"),
               "alsa_monitor.enabled = false\nv4l2_monitor.enabled = false\nlibcamera_monitor.enabled = false\n") &&
         Write(dir + QStringLiteral("/wireplumber.conf"), R"(context.properties = {
  log.level = 2
  wireplumber.script-engine = lua-scripting
}
context.spa-libs = {
  audio.convert.* = audioconvert/libspa-audioconvert
  support.* = support/libspa-support
}
context.modules = [
  { name = libpipewire-module-protocol-native }
  { name = libpipewire-module-client-node }
  { name = libpipewire-module-client-device }
  { name = libpipewire-module-adapter }
  { name = libpipewire-module-metadata }
  { name = libpipewire-module-session-manager }
]
wireplumber.components = [
  { name = libwireplumber-module-lua-scripting, type = module }
  { name = main.lua, type = config/lua }
  { name = policy.lua, type = config/lua }
]
)");
}

QByteArray BusConfig(const QString& socket) {
  return R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=)" +
         Encoded(socket) + R"(</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
}

// The last lines of a log: enough to see why a helper failed.
QString Tail(const QString& path, int lines) {
  QFile log(path);
  if (!log.open(QIODevice::ReadOnly)) return {};
  const QStringList all = QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'));
  return all.mid(std::max<qsizetype>(0, all.size() - lines)).join(QLatin1Char('\n'));
}

}  // namespace

const char* PulseServer::Name(Kind kind) { return kind == Kind::PipeWire ? "pipewire" : "pulseaudio"; }

QString PulseServer::Missing(Kind kind) {
  QStringList missing;
  if (kind == Kind::PulseAudio) {
    if (!Found("pulseaudio")) missing << QStringLiteral("pulseaudio");
  } else {
    for (const char* program : {"pipewire", "pipewire-pulse", "wireplumber", "dbus-daemon"})
      if (!Found(program)) missing << QLatin1String(program);
  }
  return missing.join(QStringLiteral(", "));
}

QString PulseServer::NoneInstalled() {
  return QStringLiteral(
      "no sound server to test on: install PipeWire's (Debian's pipewire-pulse, wireplumber and dbus-daemon) or "
      "PulseAudio (Debian's pulseaudio)");
}

std::optional<PulseServer::Kind> PulseServer::Chosen() {
  const QByteArray named = qgetenv("QUINTARO_TEST_SOUND_SERVER");
  if (named == "pipewire") return Kind::PipeWire;
  if (named == "pulseaudio") return Kind::PulseAudio;
  if (Missing(Kind::PipeWire).isEmpty()) return Kind::PipeWire;
  if (Missing(Kind::PulseAudio).isEmpty()) return Kind::PulseAudio;
  return std::nullopt;
}

PulseServer::PulseServer(Kind kind) : FKind(kind) {
  for (const char* folder : {"home", "runtime", "config"}) QDir(FDir.path()).mkpath(QLatin1String(folder));
  QFile::setPermissions(Path("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (FKind == Kind::PulseAudio) {
    Write(Path("server.pa"),
          "load-module module-null-sink sink_name=quintaro rate=44100 channels=2 norewinds=1\n"
          "set-default-sink quintaro\n"
          "load-module module-native-protocol-unix auth-anonymous=1 socket=" +
              Encoded(Path("native")) + "\n");
    FHelpers.push_back({QStringLiteral("pulseaudio"), nullptr, 0});
    return;
  }
  QDir().mkpath(Path("config/pipewire"));
  Write(Path("bus.conf"), BusConfig(Path("bus")));
  Write(Path("config/pipewire/pipewire.conf"), PipeWireConfig());
  Write(Path("config/pipewire/pipewire-pulse.conf"), PipeWirePulseConfig(Path("native")));
  WriteWirePlumberConfig(Path("config/wireplumber"));
  for (const char* name : {"dbus-daemon", "pipewire", "wireplumber", "pipewire-pulse"})
    FHelpers.push_back({QLatin1String(name), nullptr, 0});
}

PulseServer::~PulseServer() {
  for (auto helper = FHelpers.rbegin(); helper != FHelpers.rend(); ++helper) Stop(*helper);
}

QProcessEnvironment PulseServer::Environment() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), Path("home"));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Path("runtime"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), Path("home/.config"));
  env.insert(QStringLiteral("XDG_STATE_HOME"), Path("home/.local/state"));
  env.insert(QStringLiteral("XDG_DATA_HOME"), Path("home/.local/share"));
  // No bus of the system's; for PipeWire a session bus of the test's own,
  // for PulseAudio none at all (the daemon needs none).
  env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/quintaro-no-bus"));
  env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
             FKind == Kind::PipeWire ? QStringLiteral("unix:path=") + Path("bus")
                                     : QStringLiteral("unix:path=/nonexistent/quintaro-no-bus"));
  env.insert(QStringLiteral("PIPEWIRE_CONFIG_DIR"), Path("config/pipewire"));
  // 0.5 reads the system's main file and the test's own fragment after it;
  // 0.4 reads one folder, the test's own.
  env.insert(QStringLiteral("WIREPLUMBER_CONFIG_DIR"),
             Path("config/wireplumber") +
                 (WirePlumberTakesProfiles() ? QLatin1Char(':') + QLatin1String(kSystemWirePlumber) : QString()));
  for (const char* name : {"PULSE_SERVER", "PIPEWIRE_REMOTE", "PIPEWIRE_RUNTIME_DIR", "PIPEWIRE_DEBUG", "DISPLAY",
                           "WAYLAND_DISPLAY", "WIREPLUMBER_DATA_DIR"})
    env.remove(QLatin1String(name));
  return env;
}

bool PulseServer::Launch(Helper& helper, const QString& program, const QStringList& arguments, const QString& socket) {
  if (!socket.isEmpty()) QFile::remove(socket);
  helper.process = std::make_unique<QProcess>();
  helper.process->setProcessEnvironment(Environment());
  helper.process->setStandardOutputFile(FDir.filePath(helper.name + QStringLiteral(".log")), QIODevice::Append);
  helper.process->setProcessChannelMode(QProcess::MergedChannels);
  // A test killed or crashed takes its server along (PipeWire, unlike
  // PulseAudio, has no idle time after which it leaves by itself).
  helper.process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
  helper.process->start(program, arguments);
  if (!helper.process->waitForStarted(10000)) return false;
  helper.pid = helper.process->processId();
  if (socket.isEmpty()) return true;
  for (int i = 0; i < 1000; ++i) {
    if (Answers(socket)) return true;
    if (helper.process->state() == QProcess::NotRunning) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

void PulseServer::Stop(Helper& helper) {
  if (!helper.process || helper.process->state() == QProcess::NotRunning) return;
  ::kill(static_cast<pid_t>(helper.pid), SIGCONT);
  helper.process->kill();
  helper.process->waitForFinished(10000);
}

bool PulseServer::Running() const {
  for (const Helper& helper : FHelpers)
    if (!helper.process || helper.process->state() == QProcess::NotRunning) return false;
  return true;
}

bool PulseServer::Start() {
  const auto down = [](const Helper& h) { return !h.process || h.process->state() == QProcess::NotRunning; };
  if (FKind == Kind::PulseAudio) {
    Stop(FHelpers[0]);
    // Root is how CI runs: the daemon warns and carries on, as a per-user
    // server of root's own. It leaves by itself should the test not end it.
    return Launch(
        FHelpers[0], QStringLiteral("pulseaudio"),
        {QStringLiteral("-n"), QStringLiteral("--file=") + Path("server.pa"), QStringLiteral("--daemonize=no"),
         QStringLiteral("--use-pid-file=no"), QStringLiteral("--exit-idle-time=120"), QStringLiteral("--system=no"),
         QStringLiteral("--log-target=stderr"), QStringLiteral("--log-level=warning")},
        Path("native"));
  }
  // A helper that went down takes those started after it along.
  std::size_t from = 0;
  while (from < FHelpers.size() && !down(FHelpers[from])) ++from;
  // WirePlumber has been seen, on a busy machine, never to link the first
  // stream (0.4.13, "item deactivated before format set"); started again with
  // the pulse server, it does.
  for (int attempt = 0; attempt < 3; ++attempt) {
    for (std::size_t i = FHelpers.size(); i-- > from;) Stop(FHelpers[i]);
    if (!LaunchFrom(from)) return false;
    if (PlaysToTheSink()) return true;
    from = std::min(from, FHelpers.size() - 2);  // WirePlumber, then the pulse server
  }
  return false;
}

bool PulseServer::LaunchFrom(std::size_t from) {
  for (std::size_t i = from; i < FHelpers.size(); ++i) {
    Helper& h = FHelpers[i];
    bool started = false;
    if (h.name == QLatin1String("dbus-daemon"))
      started = Launch(h, h.name,
                       {QStringLiteral("--config-file=") + Path("bus.conf"), QStringLiteral("--nofork"),
                        QStringLiteral("--nopidfile")},
                       Path("bus"));
    else if (h.name == QLatin1String("pipewire")) started = Launch(h, h.name, {}, Path("runtime/pipewire-0"));
    else if (h.name == QLatin1String("wireplumber")) started = Launch(h, h.name, {}, {});
    else started = Launch(h, h.name, {}, Path("native"));
    if (!started) return false;
  }
  return true;
}

// WirePlumber, once it has loaded its policy, links a recording of the
// sink's monitor: its first frames say the streams are linked. A recording
// not linked may wait in the library until its server goes: it is made on a
// thread of its own, which the pulse server's end lets go.
bool PulseServer::PlaysToTheSink() {
  std::atomic<bool> linked{false}, done{false};
  std::thread probe([&] {
    SinkRecorder recording(*this);
    while (recording.Recording() && recording.FrameCount() == 0 && !done)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    linked = recording.FrameCount() > 0;
  });
  const auto start = std::chrono::steady_clock::now();
  while (!linked && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  done = true;
  if (!linked) Kill();
  probe.join();
  return linked;
}

void PulseServer::Kill() { Stop(FHelpers.back()); }
void PulseServer::Pause() { ::kill(static_cast<pid_t>(FHelpers.back().pid), SIGSTOP); }
void PulseServer::Resume() { ::kill(static_cast<pid_t>(FHelpers.back().pid), SIGCONT); }

QString PulseServer::Address() const { return QStringLiteral("unix:") + Path("native"); }

QString PulseServer::Log() const {
  QString log;
  for (const Helper& helper : FHelpers)
    log += QStringLiteral("--- ") + helper.name + QStringLiteral(" ---\n") +
           Tail(FDir.filePath(helper.name + QStringLiteral(".log")), 40) + QLatin1Char('\n');
  return log;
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

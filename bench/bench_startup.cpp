// The game as a whole process, against the least a Qt Widgets program of the
// same build can do (quintaro_reference: one empty dialog of the new-game
// dialog's size). Both are started as a player starts them, on a private X
// server (Xvfb) with a profile of their own:
//   - start-up: from the process start to the X server mapping the first
//     window, the new-game dialog or the reference dialog; goal ratio <= 1.5;
//   - memory: peak resident set (VmHWM) of a game that has started, taken
//     its Start, rolled once and sat idle 10 s, against the reference idle
//     as long; goal ratio <= 1.5;
//   - idle CPU: CPU time over those 10 idle seconds; goal 0 ms above the
//     reference.
// The ratios are printed after the benchmark table.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Registry.h"
#include "store/Layout.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

struct Program {
  std::string path;
  std::string firstWindow;  // the title of the window that ends the start-up
};

const Program kGame{QUINTARO_GAME_EXE, "Quintaro - New Game"};
const Program kReference{QUINTARO_REFERENCE_EXE, "Quintaro Reference"};

std::string gDisplay;  // ":N" of the private X server
fs::path gProfile;     // XDG_CONFIG_HOME of both programs
std::map<std::string, std::vector<double>> gSamples;

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  std::vector<char*> args, envp;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

int RunQuietly(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  const pid_t pid = Spawn(argv, env);
  if (pid < 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
}

std::vector<std::string> CurrentEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  return env;
}

// The environment a player's session gives the programs, pointed at the
// private server and profile, with sound on SDL's real-time dummy driver.
std::vector<std::string> ProgramEnvironment() {
  static const char* const kDropped[] = {"DISPLAY=", "QT_QPA_PLATFORM=", "QT_SCALE_FACTOR=",
                                         "QT_SCREEN_SCALE_FACTORS=", "QT_QPA_PLATFORMTHEME=",
                                         "QT_STYLE_OVERRIDE=", "WAYLAND_DISPLAY=", "XDG_CONFIG_HOME=",
                                         "XDG_RUNTIME_DIR=", "SDL_AUDIODRIVER="};
  std::vector<std::string> env;
  for (const std::string& entry : CurrentEnvironment()) {
    if (std::none_of(std::begin(kDropped), std::end(kDropped),
                     [&](const char* p) { return entry.rfind(p, 0) == 0; }))
      env.push_back(entry);
  }
  env.push_back("DISPLAY=" + gDisplay);
  env.push_back("QT_QPA_PLATFORM=xcb");
  env.push_back("SDL_AUDIODRIVER=dummy");
  env.push_back("XDG_CONFIG_HOME=" + (gProfile / "config").string());
  env.push_back("XDG_RUNTIME_DIR=" + (gProfile / "runtime").string());
  return env;
}

// An X client of our own that sees every top-level window being mapped.
class MapWatcher {
 public:
  MapWatcher() : FConn(xcb_connect(gDisplay.c_str(), nullptr)) {
    if (xcb_connection_has_error(FConn)) return;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(FConn)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(FConn, screen->root, XCB_CW_EVENT_MASK, &mask);
    FUtf8 = Atom("UTF8_STRING");
    FNetName = Atom("_NET_WM_NAME");
    xcb_flush(FConn);
  }
  ~MapWatcher() { xcb_disconnect(FConn); }
  bool Ok() const { return xcb_connection_has_error(FConn) == 0; }

  // Forgets what was mapped before the program under test started.
  void Drain() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(FConn)) std::free(event);
  }

  // The moment a window titled `title` was mapped, and its id.
  std::optional<std::pair<Clock::time_point, xcb_window_t>> WaitFor(const std::string& title,
                                                                     std::chrono::seconds limit) {
    const auto until = Clock::now() + limit;
    while (Clock::now() < until) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(FConn)) {
        const auto at = Clock::now();
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        const xcb_window_t window = mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
        std::free(event);
        if (mapped && Name(window) == title) return std::make_pair(at, window);
      }
      if (xcb_connection_has_error(FConn)) return std::nullopt;
      pollfd fd{xcb_get_file_descriptor(FConn), POLLIN, 0};
      poll(&fd, 1, 100);
    }
    return std::nullopt;
  }

 private:
  xcb_atom_t Atom(const char* name) {
    auto* reply = xcb_intern_atom_reply(FConn, xcb_intern_atom(FConn, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
  }

  std::string Name(xcb_window_t window) {
    auto* reply = xcb_get_property_reply(
        FConn, xcb_get_property(FConn, 0, window, FNetName, FUtf8, 0, 256), nullptr);
    std::string name;
    if (reply) name.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    std::free(reply);
    return name;
  }

  xcb_connection_t* FConn;
  xcb_atom_t FUtf8 = xcb_atom_t{XCB_ATOM_NONE};
  xcb_atom_t FNetName = xcb_atom_t{XCB_ATOM_NONE};
};

// CPU time of every live thread of the process, in nanoseconds.
double CpuNs(pid_t pid) {
  double total = 0;
  const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
  std::error_code error;
  for (const auto& task : fs::directory_iterator(tasks, error)) {
    std::ifstream stat(task.path() / "schedstat");
    double onCpu = 0;
    if (stat >> onCpu) total += onCpu;
  }
  return total;
}

// A "Name:  123 kB" field of /proc/<pid>/status, in KiB.
double StatusKiB(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field + ":", 0) == 0) return std::strtod(line.c_str() + field.size() + 1, nullptr);
  return 0;
}

std::string Hex(xcb_window_t window) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%x", window);
  return text;
}

// Launches the program and times it to its first window; leaves it running.
std::optional<std::pair<pid_t, xcb_window_t>> Launch(const Program& program, MapWatcher& watcher,
                                                     double* seconds) {
  watcher.Drain();
  const auto start = Clock::now();
  const pid_t pid = Spawn({program.path}, ProgramEnvironment());
  if (pid < 0) return std::nullopt;
  const auto mapped = watcher.WaitFor(program.firstWindow, std::chrono::seconds(60));
  if (!mapped) {
    Stop(pid);
    return std::nullopt;
  }
  if (seconds) *seconds = std::chrono::duration<double>(mapped->first - start).count();
  return std::make_pair(pid, mapped->second);
}

void BM_StartupToFirstWindow(benchmark::State& state, const Program& program, const std::string& key) {
  MapWatcher watcher;
  if (!watcher.Ok()) return state.SkipWithError("no X server");
  // One start unmeasured: the store is created and the files are cached,
  // as on every start after a player's first.
  if (auto warm = Launch(program, watcher, nullptr)) Stop(warm->first);
  for (auto _ : state) {
    double seconds = 0;
    const auto run = Launch(program, watcher, &seconds);
    if (!run) return state.SkipWithError(("no \"" + program.firstWindow + "\" window").c_str());
    state.SetIterationTime(seconds);
    gSamples[key].push_back(seconds * 1000);
    Stop(run->first);
  }
}

// Brings the game to a settled main window: Start with the stored name, one roll.
bool PlayUntilIdle(const xcb_window_t dialog, MapWatcher& watcher) {
  const auto env = ProgramEnvironment();
  if (RunQuietly({"xdotool", "windowfocus", "--sync", Hex(dialog), "key", "Return"}, env) != 0) return false;
  const auto mainWindow = watcher.WaitFor("Quintaro", std::chrono::seconds(30));
  if (!mainWindow) return false;
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // The roll picture, in the middle of the dice area.
  if (RunQuietly({"xdotool", "mousemove", "--window", Hex(mainWindow->second), "687", "317", "click", "1"}, env) != 0)
    return false;
  // The rattle holds the game for under a second, the tumble about 1.1 s.
  std::this_thread::sleep_for(std::chrono::seconds(4));
  return true;
}

void BM_Idle10s(benchmark::State& state, const Program& program, const std::string& key, bool play) {
  MapWatcher watcher;
  if (!watcher.Ok()) return state.SkipWithError("no X server");
  for (auto _ : state) {
    const auto run = Launch(program, watcher, nullptr);
    if (!run) return state.SkipWithError(("no \"" + program.firstWindow + "\" window").c_str());
    const auto [pid, window] = *run;
    if (play) {
      if (!PlayUntilIdle(window, watcher)) {
        Stop(pid);
        return state.SkipWithError("the game did not reach its main window and roll");
      }
    } else {
      std::this_thread::sleep_for(std::chrono::seconds(4));
    }
    const double before = CpuNs(pid);
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const double cpuMs = (CpuNs(pid) - before) / 1e6;
    // The peak, and the part of today's resident set that is the program's
    // own rather than pages of shared libraries and fonts.
    const double rssMiB = StatusKiB(pid, "VmHWM") / 1024;
    const double anonMiB = StatusKiB(pid, "RssAnon") / 1024;
    Stop(pid);
    state.SetIterationTime(10);
    state.counters["idle_cpu_ms"] = cpuMs;
    state.counters["peak_rss_MiB"] = rssMiB;
    state.counters["anon_MiB"] = anonMiB;
    gSamples[key + ".anon"].push_back(anonMiB);
    gSamples[key + ".cpu"].push_back(cpuMs);
    gSamples[key + ".rss"].push_back(rssMiB);
  }
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void PrintSummary() {
  const double gameStart = Median(gSamples["game"]), refStart = Median(gSamples["reference"]);
  const double gameRss = Median(gSamples["game.rss"]), refRss = Median(gSamples["reference.rss"]);
  const double gameCpu = Median(gSamples["game.cpu"]), refCpu = Median(gSamples["reference.cpu"]);
  if (refStart > 0)
    std::printf("start-up to the first window: game %.0f ms, reference %.0f ms, ratio %.2f (goal <= 1.5)\n",
                gameStart, refStart, gameStart / refStart);
  if (refRss > 0)
    std::printf("peak resident memory:         game %.1f MiB, reference %.1f MiB, ratio %.2f (goal <= 1.5);"
                " of it anonymous: %.1f vs %.1f MiB\n",
                gameRss, refRss, gameRss / refRss, Median(gSamples["game.anon"]), Median(gSamples["reference.anon"]));
  if (!gSamples["game.cpu"].empty())
    std::printf("CPU over 10 s idle:           game %.1f ms, reference %.1f ms, difference %+.1f ms (goal 0)\n",
                gameCpu, refCpu, gameCpu - refCpu);
}

// A private X server, so that the figures do not depend on a desktop's
// compositor or window manager, and the programs never appear on a real screen.
class XServer {
 public:
  bool Start() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    FPid = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24", "-dpi", "96",
                  "-nolisten", "tcp", "-noreset"},
                 CurrentEnvironment());
    close(fds[1]);
    if (FPid < 0) {
      close(fds[0]);
      return false;
    }
    std::string number;
    char c;
    pollfd fd{fds[0], POLLIN, 0};
    while (poll(&fd, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return false;
    gDisplay = ":" + number;
    return true;
  }
  ~XServer() {
    if (FPid > 0) Stop(FPid);
  }

 private:
  pid_t FPid = -1;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  XServer server;
  if (!server.Start()) {
    std::fprintf(stderr, "bench_startup: could not start Xvfb (scripts/setup-deps installs it)\n");
    return 1;
  }
  char profile[] = "/tmp/quintaro-bench-XXXXXX";
  if (!mkdtemp(profile)) return 1;
  gProfile = profile;
  fs::create_directories(gProfile / "runtime");
  fs::permissions(gProfile / "runtime", fs::perms::owner_all, fs::perm_options::replace);

  // A name from an earlier game, so that Start takes it at once.
  setenv("XDG_CONFIG_HOME", (gProfile / "config").c_str(), 1);
  {
    platform::TRegistry registry;
    if (registry.OpenKey(kCurPlayerKey, true)) {
      registry.WriteString(kPlayer1Value, QStringLiteral("Bench"));
      registry.CloseKey();
    }
  }

  benchmark::RegisterBenchmark("startup/game", BM_StartupToFirstWindow, kGame, std::string("game"))
      ->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("startup/reference", BM_StartupToFirstWindow, kReference, std::string("reference"))
      ->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("idle10s/game", BM_Idle10s, kGame, std::string("game"), true)
      ->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);
  benchmark::RegisterBenchmark("idle10s/reference", BM_Idle10s, kReference, std::string("reference"), false)
      ->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintSummary();
  fs::remove_all(gProfile);
  return 0;
}

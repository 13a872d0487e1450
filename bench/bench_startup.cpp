// The game as a whole process, against the least a Qt Widgets program of the
// same build needs to show the same first window (quintaro_reference: the
// new-game dialog's widgets with their texts and fonts, and nothing behind
// them). Both are started as a player starts them, on a private X server
// (Xvfb) with a profile of their own, in pairs: game, reference, game,
// reference... so that whatever else the machine does falls on both alike,
// and every ratio is taken within a pair before the median is taken.
//   - start-up: from the process start to the X server mapping the first
//     window, and to the first pixels the program draws into it (seen as
//     the window's first damage); goal ratio <= 1.2;
//   - memory: peak resident set (VmHWM) of a game that has started, taken
//     its Start, rolled once and sat idle 10 s, against the reference idle
//     as long; goal ratio <= 1.2;
//   - idle CPU: CPU time over those 10 idle seconds; goal 0 ms above the
//     reference.
// With QUINTARO_BENCH_COLD=1 it also starts both with the pages of their
// files (executables, libraries, plugins, fonts, font caches, pictures)
// dropped from the page cache before every start. Pages another running
// process has mapped stay, so "cold" is as cold as a shared machine allows.
// QUINTARO_BENCH_PAIRS sets the number of warm pairs (40), and
// QUINTARO_BENCH_AGAINST=<another build's game> measures against that game
// instead of the reference, to weigh a change.
// The paired ratios are the last lines it prints.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "PrivateX.h"
#include "registry/Registry.h"
#include "store/Layout.h"

namespace {

using TClock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// QUINTARO_BENCH_PAIRS changes the number of warm pairs.
const int kStartPairs = std::getenv("QUINTARO_BENCH_PAIRS") ? std::atoi(std::getenv("QUINTARO_BENCH_PAIRS")) : 40;
constexpr int kColdPairs = 10;
constexpr int kIdlePairs = 3;

struct Program {
  std::string path;
  std::string firstWindow;  // the title of the window that ends the start-up
};

const Program kGame{QUINTARO_GAME_EXE, "Quintaro - New Game"};
// QUINTARO_BENCH_AGAINST=<another build's game> puts that game in the
// reference's place, to weigh a change to the game against the game before it.
const Program kReference = std::getenv("QUINTARO_BENCH_AGAINST")
                               ? Program{std::getenv("QUINTARO_BENCH_AGAINST"), kGame.firstWindow}
                               : Program{QUINTARO_REFERENCE_EXE, "Quintaro Reference"};

std::string gDisplay;  // ":N" of the private X server
fs::path gProfile;     // XDG_CONFIG_HOME of both programs

// Paired samples: element i of the game's and of the reference's series were
// measured one right after the other.
std::map<std::string, std::vector<double>> gSamples;

using bench::CurrentEnvironment;
using bench::Spawn;
using bench::Stop;

int RunQuietly(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  const pid_t pid = Spawn(argv, env);
  return pid < 0 ? -1 : bench::Wait(pid);
}

// The environment a player's session gives the programs, pointed at the
// private server and profile, with sound on the stand-in that keeps real time.
std::vector<std::string> ProgramEnvironment() {
  static const char* const kDropped[] = {"DISPLAY=",
                                         "QT_QPA_PLATFORM=",
                                         "QT_SCALE_FACTOR=",
                                         "QT_SCREEN_SCALE_FACTORS=",
                                         "QT_QPA_PLATFORMTHEME=",
                                         "QT_STYLE_OVERRIDE=",
                                         "WAYLAND_DISPLAY=",
                                         "XDG_CONFIG_HOME=",
                                         "XDG_RUNTIME_DIR=",
                                         "QUINTARO_AUDIO_DRIVER="};
  std::vector<std::string> env;
  for (const std::string& entry : CurrentEnvironment()) {
    if (std::none_of(std::begin(kDropped), std::end(kDropped), [&](const char* p) { return entry.rfind(p, 0) == 0; }))
      env.push_back(entry);
  }
  env.push_back("DISPLAY=" + gDisplay);
  env.push_back("QT_QPA_PLATFORM=xcb");
  env.push_back("QUINTARO_AUDIO_DRIVER=dummy");
  env.push_back("XDG_CONFIG_HOME=" + (gProfile / "config").string());
  env.push_back("XDG_RUNTIME_DIR=" + (gProfile / "runtime").string());
  return env;
}

// An X client of our own that sees every top-level window being created,
// mapped and drawn into. Every new top-level window gets a damage object at
// once, long before its program can map it, so its first drawing is seen.
class Watcher {
 public:
  Watcher() : FConn(xcb_connect(gDisplay.c_str(), nullptr)) {
    if (xcb_connection_has_error(FConn)) return;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(FConn, &xcb_damage_id);
    if (!damage || !damage->present) return;
    std::free(xcb_damage_query_version_reply(FConn, xcb_damage_query_version(FConn, 1, 1), nullptr));
    FDamageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
    FRoot = xcb_setup_roots_iterator(xcb_get_setup(FConn)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(FConn, FRoot, XCB_CW_EVENT_MASK, &mask);
    FUtf8 = Atom("UTF8_STRING");
    FNetName = Atom("_NET_WM_NAME");
    xcb_flush(FConn);
    FOk = true;
  }
  ~Watcher() { xcb_disconnect(FConn); }
  bool Ok() const { return FOk && xcb_connection_has_error(FConn) == 0; }

  // Forgets what happened before the program under test started.
  void Drain() {
    Pump(TClock::now());
    FMapped.clear();
    FDrawn.clear();
  }

  // The moments the window titled `title` was mapped and first drawn into.
  struct Shown {
    xcb_window_t window;
    TClock::time_point mapped, drawn;
  };
  std::optional<Shown> WaitFor(const std::string& title, std::chrono::seconds limit) {
    const auto until = TClock::now() + limit;
    std::optional<xcb_window_t> window;
    while (TClock::now() < until) {
      Pump(until);
      if (!window) {
        for (const auto& [mapped, at] : FMapped)
          if (Name(mapped) == title) window = mapped;
        // A name read once is no longer needed for windows that are not it.
        if (!window) FMapped.clear();
      }
      if (window && FDrawn.count(*window) && FMapped.count(*window))
        return Shown{*window, FMapped[*window], FDrawn[*window]};
      if (xcb_connection_has_error(FConn)) return std::nullopt;
    }
    return std::nullopt;
  }

 private:
  // Reads what has arrived, or waits up to 100 ms for something to arrive.
  void Pump(TClock::time_point until) {
    bool any = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(FConn)) {
      any = true;
      Handle(event, TClock::now());
      std::free(event);
    }
    if (any || TClock::now() >= until) return;
    pollfd fd{xcb_get_file_descriptor(FConn), POLLIN, 0};
    poll(&fd, 1, 100);
    while (xcb_generic_event_t* event = xcb_poll_for_event(FConn)) {
      Handle(event, TClock::now());
      std::free(event);
    }
  }

  void Handle(xcb_generic_event_t* event, TClock::time_point at) {
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
      if (created->parent != FRoot) return;
      xcb_damage_create(FConn, xcb_generate_id(FConn), created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
      xcb_flush(FConn);
    } else if (type == XCB_MAP_NOTIFY) {
      FMapped.emplace(reinterpret_cast<xcb_map_notify_event_t*>(event)->window, at);
    } else if (type == FDamageNotify) {
      // Drawing into a window that is not on screen yet does not count.
      const xcb_window_t window = reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable;
      if (FMapped.count(window)) FDrawn.emplace(window, at);
    }
  }

  xcb_atom_t Atom(const char* name) {
    auto* reply = xcb_intern_atom_reply(FConn, xcb_intern_atom(FConn, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
  }

  std::string Name(xcb_window_t window) {
    auto* reply = xcb_get_property_reply(FConn, xcb_get_property(FConn, 0, window, FNetName, FUtf8, 0, 256), nullptr);
    std::string name;
    if (reply)
      name.assign(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return name;
  }

  xcb_connection_t* FConn;
  bool FOk = false;
  xcb_window_t FRoot = 0;
  uint8_t FDamageNotify = 0;
  xcb_atom_t FUtf8 = xcb_atom_t{XCB_ATOM_NONE};
  xcb_atom_t FNetName = xcb_atom_t{XCB_ATOM_NONE};
  std::map<xcb_window_t, TClock::time_point> FMapped, FDrawn;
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

// The files a running program has mapped: its executable, libraries,
// plugins, fonts and font caches.
std::set<std::string> MappedFiles(pid_t pid) {
  std::set<std::string> files;
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::string line;
  while (std::getline(maps, line)) {
    const auto slash = line.find(" /");
    if (slash != std::string::npos && line.find(" (deleted)") == std::string::npos)
      files.insert(line.substr(slash + 1));
  }
  return files;
}

// The files a start reads without mapping them, besides the mapped ones.
std::set<std::string> ReadFiles(const Program& program) {
  std::set<std::string> files;
  std::error_code error;
  for (const fs::path& dir : {fs::path(program.path).parent_path(), fs::path("/etc/fonts")})
    for (const auto& entry : fs::recursive_directory_iterator(dir, error))
      if (entry.is_regular_file(error)) files.insert(entry.path().string());
  return files;
}

// Drops the files' clean pages from the page cache (those no process maps).
void Evict(const std::set<std::string>& files) {
  for (const std::string& file : files) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    close(fd);
  }
}

struct Started {
  pid_t pid;
  xcb_window_t window;
  double mappedMs, drawnMs;
};

// Launches the program and times it to its first window; leaves it running.
std::optional<Started> Launch(const Program& program, Watcher& watcher) {
  watcher.Drain();
  const auto start = TClock::now();
  const pid_t pid = Spawn({program.path}, ProgramEnvironment());
  if (pid < 0) return std::nullopt;
  const auto shown = watcher.WaitFor(program.firstWindow, std::chrono::seconds(60));
  if (!shown) {
    Stop(pid);
    return std::nullopt;
  }
  const auto ms = [&](TClock::time_point at) { return std::chrono::duration<double, std::milli>(at - start).count(); };
  return Started{pid, shown->window, ms(shown->mapped), ms(shown->drawn)};
}

// One start of each, game first: pair i of every series.
void BM_StartupPairs(benchmark::State& state, bool cold) {
  Watcher watcher;
  if (!watcher.Ok()) return state.SkipWithError("no X server with the DAMAGE extension");
  const std::string prefix = cold ? "cold." : "";
  std::map<const Program*, std::set<std::string>> files;
  // One start of each unmeasured: the store is created and, for a warm
  // start, the files are cached, as on every start after a player's first.
  for (const Program* program : {&kGame, &kReference}) {
    const auto warm = Launch(*program, watcher);
    if (!warm) return state.SkipWithError(("no \"" + program->firstWindow + "\" window").c_str());
    files[program] = MappedFiles(warm->pid);
    files[program].merge(ReadFiles(*program));
    Stop(warm->pid);
  }
  for (auto _ : state) {
    for (const Program* program : {&kGame, &kReference}) {
      if (cold) Evict(files[program]);
      const auto run = Launch(*program, watcher);
      if (!run) return state.SkipWithError(("no \"" + program->firstWindow + "\" window").c_str());
      const std::string key = prefix + (program == &kGame ? "game" : "reference");
      gSamples[key + ".mapped"].push_back(run->mappedMs);
      gSamples[key + ".drawn"].push_back(run->drawnMs);
      Stop(run->pid);
    }
    const std::string game = prefix + "game", reference = prefix + "reference";
    state.SetIterationTime(gSamples[game + ".drawn"].back() / 1e3);
    state.counters["game_drawn_ms"] = gSamples[game + ".drawn"].back();
    state.counters["ref_drawn_ms"] = gSamples[reference + ".drawn"].back();
  }
}

// Brings the game to a settled main window: Start with the stored name, one roll.
bool PlayUntilIdle(const xcb_window_t dialog, Watcher& watcher) {
  const auto env = ProgramEnvironment();
  watcher.Drain();
  if (RunQuietly({"xdotool", "windowfocus", "--sync", Hex(dialog), "key", "Return"}, env) != 0) return false;
  const auto mainWindow = watcher.WaitFor("Quintaro", std::chrono::seconds(30));
  if (!mainWindow) return false;
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // The roll picture, in the middle of the dice area.
  if (RunQuietly({"xdotool", "mousemove", "--window", Hex(mainWindow->window), "687", "317", "click", "1"}, env) != 0)
    return false;
  // The rattle holds the game for under a second, the tumble about 1.1 s.
  std::this_thread::sleep_for(std::chrono::seconds(4));
  return true;
}

// The game after Start and a roll, then the reference after as long, each
// followed by 10 s of doing nothing.
void BM_IdlePairs(benchmark::State& state) {
  Watcher watcher;
  if (!watcher.Ok()) return state.SkipWithError("no X server with the DAMAGE extension");
  for (auto _ : state) {
    for (const Program* program : {&kGame, &kReference}) {
      const auto run = Launch(*program, watcher);
      if (!run) return state.SkipWithError(("no \"" + program->firstWindow + "\" window").c_str());
      if (program->firstWindow == kGame.firstWindow) {
        if (!PlayUntilIdle(run->window, watcher)) {
          Stop(run->pid);
          return state.SkipWithError("the game did not reach its main window and roll");
        }
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(4500));
      }
      const double before = CpuNs(run->pid);
      std::this_thread::sleep_for(std::chrono::seconds(10));
      const std::string key = program == &kGame ? "game" : "reference";
      gSamples[key + ".cpu"].push_back((CpuNs(run->pid) - before) / 1e6);
      // The peak, and the part of today's resident set that is the program's
      // own rather than pages of shared libraries and fonts.
      gSamples[key + ".rss"].push_back(StatusKiB(run->pid, "VmHWM") / 1024);
      gSamples[key + ".anon"].push_back(StatusKiB(run->pid, "RssAnon") / 1024);
      Stop(run->pid);
    }
    state.SetIterationTime(10);
    state.counters["game_peak_MiB"] = gSamples["game.rss"].back();
    state.counters["ref_peak_MiB"] = gSamples["reference.rss"].back();
  }
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The game's sample over the reference's of the same pair, pair by pair.
std::vector<double> PairedRatios(const std::string& game, const std::string& reference) {
  const auto& a = gSamples[game];
  const auto& b = gSamples[reference];
  std::vector<double> ratios;
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (b[i] > 0) ratios.push_back(a[i] / b[i]);
  return ratios;
}

void PrintStartup(const std::string& prefix, const char* label, const char* what) {
  const std::string game = prefix + "game." + what, reference = prefix + "reference." + what;
  const auto ratios = PairedRatios(game, reference);
  if (ratios.empty()) return;
  std::printf("%-38s game %6.1f ms, reference %6.1f ms; paired ratio %.2f (%zu pairs; goal <= 1.2)\n", label,
              Median(gSamples[game]), Median(gSamples[reference]), Median(ratios), ratios.size());
}

void PrintSummary() {
  std::printf("\n");
  PrintStartup("cold.", "cold start-up to the first window:", "mapped");
  PrintStartup("cold.", "cold start-up to its first paint:", "drawn");
  PrintStartup("", "start-up to the first window:", "mapped");
  PrintStartup("", "start-up to its first paint:", "drawn");
  const auto rss = PairedRatios("game.rss", "reference.rss");
  if (!rss.empty())
    std::printf(
        "%-38s game %6.1f MiB, reference %6.1f MiB; paired ratio %.2f (%zu pairs; goal <= 1.2);"
        " of it anonymous: %.1f vs %.1f MiB\n",
        "peak resident memory:", Median(gSamples["game.rss"]), Median(gSamples["reference.rss"]), Median(rss),
        rss.size(), Median(gSamples["game.anon"]), Median(gSamples["reference.anon"]));
  const auto& gameCpu = gSamples["game.cpu"];
  const auto& refCpu = gSamples["reference.cpu"];
  if (!gameCpu.empty()) {
    std::vector<double> differences;
    for (size_t i = 0; i < std::min(gameCpu.size(), refCpu.size()); ++i) differences.push_back(gameCpu[i] - refCpu[i]);
    std::printf("%-38s game %6.1f ms, reference %6.1f ms; paired difference %+.1f ms (goal 0)\n",
                "CPU over 10 s idle:", Median(gameCpu), Median(refCpu), Median(differences));
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::XServer server;
  if (!server.Start()) {
    std::fprintf(stderr, "bench_startup: could not start Xvfb (scripts/setup-deps installs it)\n");
    return 1;
  }
  gDisplay = server.Display();
  char profile[] = "/tmp/quintaro-bench-XXXXXX";
  if (!mkdtemp(profile)) return 1;
  gProfile = profile;
  fs::create_directories(gProfile / "runtime");
  fs::permissions(gProfile / "runtime", fs::perms::owner_all, fs::perm_options::replace);

  // A name from an earlier game, so that Start takes it at once.
  setenv("XDG_CONFIG_HOME", (gProfile / "config").c_str(), 1);
  {
    registry::TRegistry registry;
    if (registry.OpenKey(kCurPlayerKey, true)) {
      registry.WriteString(kPlayer1Value, QStringLiteral("Bench"));
      registry.CloseKey();
    }
  }

  const char* cold = std::getenv("QUINTARO_BENCH_COLD");
  if (cold && std::strcmp(cold, "1") == 0)
    benchmark::RegisterBenchmark("startup/cold_pairs", BM_StartupPairs, true)
        ->UseManualTime()
        ->Iterations(kColdPairs)
        ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("startup/pairs", BM_StartupPairs, false)
      ->UseManualTime()
      ->Iterations(kStartPairs)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("idle10s/pairs", BM_IdlePairs)
      ->UseManualTime()
      ->Iterations(kIdlePairs)
      ->Unit(benchmark::kSecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintSummary();
  fs::remove_all(gProfile);
  return 0;
}

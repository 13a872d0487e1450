// How faithfully the dice keep the tumble's pace. A roll of five dice is timed
// with the real timers from the end of the roll handler to the last face of
// die 5, against its ideal of 1,080 ms; one tick's work (a new face and the
// immediate repaint of one die) must stay far below its 20 ms interval.
// The tick is measured twice: on the offscreen platform, where a repaint
// ends in the window's backing store, and on a private X server (the program
// runs itself once more under Xvfb), where it ends when the server has drawn
// the new face, so that the flush to the display is counted too.
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PrivateX.h"

#include "platform/Application.h"
#include "platform/Random.h"
#include "rules/Categories.h"
#include "sound/Sound.h"
#include "support/MainProbe.h"
#include "ui/Main.h"
#include "ui/Program.h"
#include "ui/mainwindow/Controls.h"
#include "widgets/Controls.h"
#include "widgets/Dialogs.h"

namespace {

constexpr double kIdealRollMs = 1080.0;
// Set in the copy of this program that runs on the private X server.
constexpr const char* kOnXVariable = "QUINTARO_TUMBLE_ON_X";

// Start-up reports missing pictures; a bench has nobody to answer it.
class AnswerOk : public widgets::TDialogResponder {
 public:
  widgets::TBoxAnswer Respond(const widgets::TBoxRequest&) override { return widgets::TBoxAnswer::Ok; }
};

class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
  int count = 0;
};

// Runs the event loop for a while, as a player's idle moment would.
void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < timeoutMs) Wait(5);
  return done();
}

sound::TSoundRecorder gSounds;
AnswerOk gAnswers;

struct ClosesMainWindow {
  void operator()(TfrmMain* window) const {
    frmMain = nullptr;
    delete window;
  }
};
using MainWindow = std::unique_ptr<TfrmMain, ClosesMainWindow>;

// The main window as its creation leaves it, shown, with no game dialog.
MainWindow MakeWindow() {
  MainWindow window(new TfrmMain);
  frmMain = window.get();
  window->PrepareWindow(platform::ExeDir());
  // A rolled five of a kind would open its celebration window and wait for a player.
  Scene(window).FScores[0][catQuintaro] = 0;
  window->show();
  Wait(50);
  return window;
}

void BM_RollOfFiveDice(benchmark::State& state) {
  auto w = MakeWindow();
  // The rattle holds the thread as the real one would; the tumble is timed after it.
  gSounds.blockingMs = 150;
  QElapsedTimer clock;
  QEventLoop loop;
  qint64 stoppedNs = 0;
  QObject::connect(Ui(w).tmrDice5, &QTimer::timeout, &loop, [&] {
    if (Ui(w).tmrDice5->isActive()) return;
    stoppedNs = clock.nsecsElapsed();
    loop.quit();
  });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);

  for (auto _ : state) {
    w->StartTurn();
    stoppedNs = 0;
    w->imgDiceRollClick();
    clock.start();
    guard.start(5000);
    loop.exec();
    guard.stop();
    if (stoppedNs == 0 || Game(w).Rolling()) {
      state.SkipWithError("the roll never settled");
      break;
    }
    const double ms = static_cast<double>(stoppedNs) / 1e6;
    state.SetIterationTime(ms / 1e3);
    state.counters["ratio"] = ms / kIdealRollMs;
  }
  gSounds.blockingMs = 0;
}
BENCHMARK(BM_RollOfFiveDice)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly(true);

void BM_OneTick(benchmark::State& state) {
  auto w = MakeWindow();
  PaintCounter paints;
  Ui(w).imgDice3->show();
  Ui(w).imgDice3->installEventFilter(&paints);
  Scene(w).FRolling = true;
  for (auto _ : state) {
    // Held short of its slow-downs and its last tick, die 3 only changes face.
    Scene(w).FRolls[2] = 1;
    w->TumbleTick(3);
  }
  Scene(w).FRolling = false;
  if (paints.count != static_cast<int>(state.iterations())) state.SkipWithError("a tick did not repaint its die");
}
BENCHMARK(BM_OneTick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The tick until the X server has the new face on screen: the repaint's
// flush is sent with the tick, and one round trip after it returns only
// when the server has carried out everything sent before.
void BM_OneTickOnScreen(benchmark::State& state) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return state.SkipWithError("not on an X server");
  xcb_connection_t* connection = x11->connection();
  auto w = MakeWindow();
  PaintCounter paints;
  Ui(w).imgDice3->show();
  Ui(w).imgDice3->installEventFilter(&paints);
  Scene(w).FRolling = true;
  for (auto _ : state) {
    Scene(w).FRolls[2] = 1;
    w->TumbleTick(3);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  }
  Scene(w).FRolling = false;
  if (paints.count != static_cast<int>(state.iterations())) state.SkipWithError("a tick did not repaint its die");
}

// This program once more, on a private X server, for the on-screen tick only.
int RunOnPrivateX() {
  bench::XServer server;
  if (!server.Start()) {
    std::fprintf(stderr, "bench_tumble: no Xvfb, so no tick on an X server (scripts/setup-deps installs it)\n");
    return 1;
  }
  std::vector<std::string> env;
  for (const std::string& entry : bench::CurrentEnvironment())
    if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0) env.push_back(entry);
  env.push_back("DISPLAY=" + server.Display());
  env.push_back("QT_QPA_PLATFORM=xcb");
  env.push_back(std::string(kOnXVariable) + "=1");
  const pid_t child = bench::Spawn({"/proc/self/exe", "--benchmark_filter=OneTickOnScreen"}, env, false);
  return child < 0 ? 1 : bench::Wait(child);
}

// Not a timing: between rolls the dice area must be still. Any running timer
// or repaint is reported as an error.
void BM_IdleBetweenRolls(benchmark::State& state) {
  auto w = MakeWindow();
  w->StartTurn();
  w->imgDiceRollClick();
  if (!WaitUntil([&] { return !Game(w).Rolling(); }, 5000)) state.SkipWithError("the roll never settled");
  Wait(30);  // the last tick's own paint
  PaintCounter paints;
  for (QWidget* die : {static_cast<QWidget*>(Ui(w).imgDice1), static_cast<QWidget*>(Ui(w).imgDice2),
                       static_cast<QWidget*>(Ui(w).imgDice3), static_cast<QWidget*>(Ui(w).imgDice4),
                       static_cast<QWidget*>(Ui(w).imgDice5), static_cast<QWidget*>(Ui(w).imgDiceRoll)})
    die->installEventFilter(&paints);
  for (auto _ : state) Wait(250);
  int running = 0;
  for (int i = 1; i <= 5; ++i) running += Ui(w).FDiceTimers[i]->isActive() ? 1 : 0;
  state.counters["paints"] = paints.count;
  state.counters["running_timers"] = running;
  if (paints.count != 0 || running != 0) state.SkipWithError("the dice area is busy between rolls");
}
BENCHMARK(BM_IdleBetweenRolls)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  SetUpApplication();
  sound::SetSoundRecorder(&gSounds);
  widgets::SetDialogResponder(&gAnswers);
  platform::SetExeDirOverride(QStringLiteral(QUINTARO_GAME_DIR));
  platform::RandSeed(20261220u);
  const bool onX = std::getenv(kOnXVariable) != nullptr;
  if (onX)
    benchmark::RegisterBenchmark("BM_OneTickOnScreen", BM_OneTickOnScreen)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  sound::SetSoundRecorder(nullptr);
  widgets::SetDialogResponder(nullptr);
  return onX ? 0 : RunOnPrivateX();
}

// The advisor as the window runs it once its table is there: the H key after
// a roll (the choices kept so far valued, the turn solved, the words made,
// shown and said), and the first advice of a game asked only in its last
// turn, which values every choice the game has kept until then. The table is
// the user's cached one (built and written there on the first run). Only the
// ask is timed, so the iterations are set: the scene before each is the
// greater part of the time.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "platform/Application.h"
#include "rules/Categories.h"
#include "support/MainProbe.h"
#include "ui/Main.h"
#include "ui/mainwindow/Controls.h"
#include "widgets/Dialogs.h"

namespace {

// Every question of an entry answered Yes, as a player sure of the entry would.
class TYesToAll : public widgets::TDialogResponder {
 public:
  widgets::TBoxAnswer Respond(const widgets::TBoxRequest&) override { return widgets::TBoxAnswer::Yes; }
};

TfrmMain* gWindow = nullptr;
std::mt19937 gRandom(31);

// Five dice, never all alike: a five of a kind would open its celebration.
TDice Draw() {
  std::uniform_int_distribution<int> face(1, 6);
  TDice dice{};
  do {
    for (int& die : dice) die = face(gRandom);
  } while (std::count(dice.begin(), dice.end(), dice[0]) == kDiceCount);
  return dice;
}

void Settle(int roll) {
  play::TGameFields& game = Scene(gWindow);
  game.FDice = Draw();
  game.FRollsTaken = roll;
  game.FRolling = false;
  gWindow->ClearHints();
  gWindow->EvaluateRoll();
}

// A solo game from its first turn, `column` on the sheet.
void NewScene(const TScoreColumn& column, int turn) {
  play::TGameFields& game = Scene(gWindow);
  game.FScores = {};
  game.FScores[0] = column;
  game.FScores[1].fill(kEmpty);
  game.FGameSerial += 1;  // another game: the advisor's record starts over
  game.FGameOver = false;
  game.FPlayerCount = 1;
  game.FCurrentPlayer = 0;
  game.FMaxTurns = 13;
  game.FTurnNumber = turn;
  gWindow->StartTurn();
}

TScoreColumn Empty() {
  TScoreColumn column;
  column.fill(kEmpty);
  return column;
}

// The ask alone, and whether it gave advice.
bool TimeAsk(benchmark::State& state) {
  const auto start = std::chrono::steady_clock::now();
  gWindow->AskAdvice();
  state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  if (Ui(gWindow).lblAdvice->text().startsWith(QStringLiteral("Best"))) return true;
  state.SkipWithError("no advice shown");
  return false;
}

void BM_WindowAdviceForARoll(benchmark::State& state) {
  // Two sheets in turn, so that every ask solves its turn afresh.
  TScoreColumn other = Empty();
  other[catOnes] = 3;
  int n = 0;
  for (auto _ : state) {
    const bool first = n++ % 2 == 0;
    NewScene(first ? Empty() : other, first ? 1 : 2);
    Settle(1);
    if (!TimeAsk(state)) break;
  }
}
BENCHMARK(BM_WindowAdviceForARoll)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(400);

void BM_FirstAdviceInTheLastTurn(benchmark::State& state) {
  for (auto _ : state) {
    // Twelve turns and two rolls of the last, three choices a turn: held
    // die 1, rolled twice, entered in the next category.
    NewScene(Empty(), 1);
    for (int turn = 1; turn <= 13; ++turn) {
      Settle(1);
      gWindow->ToggleHold(1);
      for (int roll = 2; roll <= 3; ++roll) {
        gWindow->imgDiceRollClick();
        gWindow->StopDice();
        Settle(roll);
      }
      if (turn < 13) gWindow->ScoreCellClick(static_cast<std::uint8_t>(turn - 1));
    }
    if (!TimeAsk(state)) break;
  }
  state.counters["choices"] = 12 * 3 + 2;
}
BENCHMARK(BM_FirstAdviceInTheLastTurn)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  platform::SetExeDirOverride(QStringLiteral(QUINTARO_GAME_DIR));
  TYesToAll yes;
  widgets::SetDialogResponder(&yes);
  auto window = std::make_unique<TfrmMain>();
  gWindow = window.get();
  gWindow->PrepareWindow(QStringLiteral(QUINTARO_GAME_DIR));
  Session(gWindow).pMute = true;
  gWindow->show();

  // The table first, from the cache or built: not what is measured here.
  NewScene(Empty(), 1);
  Settle(1);
  gWindow->AskAdvice();
  QDeadlineTimer deadline(600000);
  while (!Ui(gWindow).lblAdvice->text().startsWith(QStringLiteral("Best")) && !deadline.hasExpired()) {
    QCoreApplication::processEvents();
    QThread::msleep(5);
  }
  if (deadline.hasExpired()) {
    std::fprintf(stderr, "the advisor's table never came\n");
    return 1;
  }

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  window.reset();
  widgets::SetDialogResponder(nullptr);
  return 0;
}

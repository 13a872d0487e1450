// How long a finished game waits for its entry in a full top ten: the whole
// read-modify-write, every row moving down, committed to disk.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "registry/Registry.h"
#include "store/Bootstrap.h"
#include "store/HighScoreTable.h"

namespace {

void BM_InsertHighScoreIntoFullTable(benchmark::State& state) {
  QTemporaryDir profile;
  setenv("XDG_CONFIG_HOME", profile.path().toLocal8Bit().constData(), 1);
  TStoreReports reports = EnsureStoreDefaults();
  int total = 1000;
  for (int row = 0; row < 10; ++row) InsertHighScoreEntry(QStringLiteral("Filler"), ++total, reports);
  for (auto _ : state) {
    // Each total beats row 1, so all thirty values are rewritten every time.
    const int place = InsertHighScoreEntry(QStringLiteral("Benchmark player"), ++total, reports);
    if (place != 1) state.SkipWithError("the entry did not reach row 1");
  }
  if (!reports.empty()) state.SkipWithError("the store reported a failure");
}
BENCHMARK(BM_InsertHighScoreIntoFullTable)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

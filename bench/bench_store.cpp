// The store's share of the game's time:
//   - a finished game's entry into a full top ten: the whole read-modify-write,
//     every row moving down, committed to disk;
//   - the store's part of a start, up to the new-game dialog: the bootstrap's
//     two keys and the dialog's names, three openings of the store, on a
//     store as a first start leaves it, one with a full top ten, and one that
//     another program has bloated with foreign rows to about 120 MB.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "registry/Registry.h"
#include "store/Bootstrap.h"
#include "store/HighScoreTable.h"
#include "store/PlayerNames.h"

namespace {

void UseProfile(const QTemporaryDir& profile) {
  setenv("XDG_CONFIG_HOME", profile.path().toLocal8Bit().constData(), 1);
}

void FillTopTen(TStoreReports& reports) {
  int total = 1000;
  for (int row = 0; row < 10; ++row) InsertHighScoreEntry(QStringLiteral("Filler"), ++total, reports);
}

void BM_InsertHighScoreIntoFullTable(benchmark::State& state) {
  QTemporaryDir profile;
  UseProfile(profile);
  TStoreReports reports = EnsureStoreDefaults();
  FillTopTen(reports);
  int total = 2000;
  for (auto _ : state) {
    // Each total beats row 1, so all thirty values are rewritten every time.
    const int place = InsertHighScoreEntry(QStringLiteral("Benchmark player"), ++total, reports);
    if (place != 1) state.SkipWithError("the entry did not reach row 1");
  }
  if (!reports.empty()) state.SkipWithError("the store reported a failure");
}
BENCHMARK(BM_InsertHighScoreIntoFullTable)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Another program's rows in the store's own table, under a key of its own,
// about 7,700 to the megabyte.
void Bloat(qint64 rows) {
  sqlite3* db = nullptr;
  sqlite3_open(QFile::encodeName(registry::RegistryFilePath()).constData(), &db);
  const QByteArray sql =
      "INSERT INTO reg_keys(path) VALUES('Software\\Other');"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
      QByteArray::number(rows) +
      ") INSERT INTO reg_values SELECT (SELECT id FROM reg_keys WHERE path = 'Software\\Other'),"
      " 'v' || i, 3, randomblob(100) FROM n;";
  sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

enum StoreKind { kFirstStart, kFullTopTen, kBloated };

void BM_StoreStartUp(benchmark::State& state) {
  QTemporaryDir profile;
  UseProfile(profile);
  TStoreReports reports = EnsureStoreDefaults();
  if (state.range(0) != kFirstStart) FillTopTen(reports);
  if (state.range(0) == kBloated) Bloat(120 * 7700);
  reports.clear();
  const QByteArray file = QFile::encodeName(registry::RegistryFilePath());
  for (auto _ : state) {
    // A new start is a new process, which knows nothing of the file yet: a
    // touch makes anything it could have kept about the file stale.
    state.PauseTiming();
    utimensat(AT_FDCWD, file.constData(), nullptr, 0);
    state.ResumeTiming();
    reports = EnsureStoreDefaults();
    QString player1, player2;
    LoadPlayerNames(player1, player2);
    benchmark::DoNotOptimize(player1);
  }
  state.SetLabel(reports.empty() ? "store used" : "store refused");
  state.counters["store MB"] = static_cast<double>(QFile(registry::RegistryFilePath()).size()) / 1e6;
}
BENCHMARK(BM_StoreStartUp)
    ->ArgName("store")
    ->Arg(kFirstStart)
    ->Arg(kFullTopTen)
    ->Arg(kBloated)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One opening of the store, which proves it before and inside the
// transaction it uses: on the game's own store with a full top ten, and on
// one that other programs' rows have brought to just below the bound.
void BM_OpenKey(benchmark::State& state) {
  QTemporaryDir profile;
  UseProfile(profile);
  TStoreReports reports = EnsureStoreDefaults();
  FillTopTen(reports);
  if (state.range(0)) Bloat(state.range(0));
  bool opened = true;
  for (auto _ : state) {
    registry::TRegistry registry(registry::KEY_READ);
    opened = opened && registry.OpenKeyReadOnly(QStringLiteral("\\Software\\Korvel52\\Quintaro\\HighScores"));
  }
  state.SetLabel(opened ? "store used" : "store refused");
  state.counters["store MB"] = static_cast<double>(QFile(registry::RegistryFilePath()).size()) / 1e6;
}
BENCHMARK(BM_OpenKey)
    ->ArgName("foreignRows")
    ->Arg(0)
    ->Arg(800)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// The solution's figures: the whole table's build (time on one core, and the
// process's peak memory while building), reading it back from the cache,
// advice for a roll once the table exists, and the strengths' mean totals
// and win rates over simulated solo games.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>

#include "platform/Random.h"
#include "strategy/Advice.h"
#include "strategy/Cache.h"
#include "strategy/Simulate.h"

using namespace strategy;

namespace {

double PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// One table for the benchmarks that need it, built once.
const TTable& Solved() {
  static const std::unique_ptr<TTable> table = [] {
    auto t = std::make_unique<TTable>();
    t->Build();
    return t;
  }();
  return *table;
}

void BM_BuildTable(benchmark::State& state) {
  // The build is timed first of all, so the peak is the build's.
  const double before = PeakMiB();
  for (auto _ : state) {
    TTable table;
    table.Build();
    benchmark::DoNotOptimize(table.GameValue());
    state.counters["value"] = table.GameValue();
    state.counters["states"] = static_cast<double>(table.Values().size());
    state.counters["table_MiB"] = static_cast<double>(table.Values().size() * sizeof(double)) / (1 << 20);
  }
  state.counters["peak_MiB"] = PeakMiB();
  state.counters["peak_before_MiB"] = before;
}
BENCHMARK(BM_BuildTable)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadCache(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("quintaro-bench-strategy-" + std::to_string(getpid()));
  const TTable& solved = Solved();
  const std::filesystem::path file = CacheFile(folder, solved.Key());
  if (!WriteCache(file, solved.Key(), solved.Values()).empty()) {
    state.SkipWithError("could not write the cache");
    return;
  }
  for (auto _ : state) {
    TTable table;
    const TObtained obtained = ObtainTable(table, folder);
    if (!obtained.fromCache) state.SkipWithError("the cache was refused");
    benchmark::DoNotOptimize(table.Values().data());
  }
  state.counters["file_MiB"] = static_cast<double>(std::filesystem::file_size(file)) / (1 << 20);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadCache)->Unit(benchmark::kMillisecond);

// Advice for the first roll of a game's first turn, where most categories
// are open: the turn is solved afresh each time, as for a new turn.
void BM_AdviceForARoll(benchmark::State& state) {
  const TTable& table = Solved();
  std::mt19937 random(7);
  std::uniform_int_distribution<int> face(1, 6);
  TPosition position;
  position.column.fill(kEmpty);
  position.rollsTaken = 1;
  for (auto _ : state) {
    for (int& die : position.dice) die = face(random);
    benchmark::DoNotOptimize(Advise(table, position).choices.front().total);
  }
}
BENCHMARK(BM_AdviceForARoll)->Unit(benchmark::kMicrosecond);

// Mean totals, and how often one strength beats another over independent
// solo games (a tie counts half): solo play does not depend on the other
// player's sheet, so two solo games make one game of two.
void BM_Strengths(benchmark::State& state) {
  const TTable& table = Solved();
  constexpr int kGames = 20000;
  for (auto _ : state) {
    std::vector<std::vector<int>> totals;
    const TStrength strengths[] = {TStrength::Optimal, TStrength::Good, TStrength::Casual};
    for (TStrength strength : strengths) {
      platform::RandSeed(static_cast<std::uint32_t>(strength) + 11);
      TSimulation s = Simulate(table, strength, kGames, 3, [](int range) { return platform::Random(range); });
      state.counters[std::string("mean_") + std::string(StrengthName(strength))] = s.mean;
      std::sort(s.totals.begin(), s.totals.end());
      totals.push_back(std::move(s.totals));
    }
    auto beats = [](const std::vector<int>& a, const std::vector<int>& b) {
      double wins = 0;
      for (int x : a) {
        const auto below = std::lower_bound(b.begin(), b.end(), x) - b.begin();
        const auto upTo = std::upper_bound(b.begin(), b.end(), x) - b.begin();
        wins += static_cast<double>(below) + 0.5 * static_cast<double>(upTo - below);
      }
      return wins / (static_cast<double>(a.size()) * static_cast<double>(b.size()));
    };
    state.counters["optimal_beats_good"] = beats(totals[0], totals[1]);
    state.counters["optimal_beats_casual"] = beats(totals[0], totals[2]);
    state.counters["good_beats_casual"] = beats(totals[1], totals[2]);
  }
}
BENCHMARK(BM_Strengths)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

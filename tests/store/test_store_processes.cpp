#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <random>

#include <sqlite3.h>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "StoreTest.h"
#include "store/Bootstrap.h"
#include "store/Failures.h"
#include "store/Layout.h"
#include "store/PlayerNames.h"

// Copies of the game in separate processes: forked children that run the
// store and nothing of the GUI, and leave with _exit so that nothing of the
// test program runs twice.
namespace {

// A report in a child means the store failed it; the exit code tells.
void ExitOnAnyReport(const TStoreReports& reports) {
  if (reports.empty()) return;
  // The parent sees only the status: what the store said is told here.
  for (const QString& text : Texts(reports)) std::fprintf(stderr, "store report: %s\n", qPrintable(text));
  _exit(3);
}

// Runs body(copy) in each of `copies` children, all let go at once, and
// answers how each one ended, in order; a report ends a child with status 3.
std::vector<int> RunTogether(int copies, const std::function<void(int copy)>& body) {
  int start[2];
  if (pipe(start) != 0) return {};
  std::vector<pid_t> children;
  for (int copy = 0; copy < copies; ++copy) {
    const pid_t child = fork();
    if (child < 0) break;
    if (child == 0) {
      alarm(120);  // a copy that hangs ends by a signal, not the test
      close(start[1]);
      char go;
      if (read(start[0], &go, 1) < 0) _exit(5);  // end of file: everybody starts at once
      body(copy);
      _exit(0);
    }
    children.push_back(child);
  }
  close(start[0]);
  close(start[1]);
  std::vector<int> statuses;
  for (pid_t child : children) {
    int status = 0;
    if (waitpid(child, &status, 0) != child) status = -1;
    statuses.push_back(status);
  }
  return statuses;
}

bool ExitedCleanly(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

[[noreturn]] void InsertForever(int from) {
  for (int k = from + 1;; ++k) {
    TStoreReports reports;
    if (InsertHighScoreEntry("P" + QString::number(k), k, reports) != 1) _exit(4);
    ExitOnAnyReport(reports);
  }
}

// After inserting 1, 2, ..., k in that order, row r holds k - r + 1 under the
// name "P<total>", or is empty once that would be below 1. Any other table is
// a torn one; the answer is then -1.
int Generation(const THighScoreTable& table, const QString& today) {
  const int k = table.At(1).Name.isEmpty() ? 0 : table.At(1).Score;
  for (int row = 1; row <= kHighScoreRows; ++row) {
    const int total = k - row + 1;
    const THighScoreRow expected =
        total >= 1 ? THighScoreRow{"P" + QString::number(total), total, today} : THighScoreRow{};
    if (table.At(row).Name != expected.Name || table.At(row).Score != expected.Score ||
        table.At(row).Date != expected.Date)
      return -1;
  }
  return k;
}

class StoreProcesses : public StoreTest {};

TEST_F(StoreProcesses, AKilledGameLeavesEveryTableWholeOrAbsent) {
  Show(EnsureStoreDefaults());
  const QString today = HighScoreDateText();
  std::mt19937 random(20240305u);
  std::uniform_int_distribution<int> delayUs(0, 40000);
  int generation = 0;
  for (int round = 0; round < 50; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) InsertForever(generation);
    usleep(static_cast<useconds_t>(delayUs(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child gave up by itself, exit code " << WEXITSTATUS(status);

    const int after = Generation(Table(), today);
    ASSERT_GE(after, generation) << "round " << round << ": the table is torn or went back";
    generation = after;
  }
  // A busy machine slows the children down; what matters is that kills met
  // them while they were writing, many times over.
  EXPECT_GE(generation, 10) << "the children hardly got to write";
  // The store still takes writes after all those kills.
  EXPECT_EQ(Insert("P" + QString::number(generation + 1), generation + 1), 1);
  EXPECT_EQ(Generation(Table(), today), generation + 1);
}

TEST_F(StoreProcesses, AGameHoldingTheStoreTooLongHoldsNobodyUp) {
  Show(EnsureStoreDefaults());
  Show(SavePlayerNames("Ann", "Bob"));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(registry::RegistryFilePath()).constData(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  QString player1, player2;
  LoadPlayerNames(player1, player2);
  EXPECT_EQ(player1, "Ann") << "reading never waits for a writer";
  SetStoreWaitLimit(600);
  TStoreReports reports;
  EXPECT_EQ(InsertHighScoreEntry("Cy", 87, reports), 0) << "gives up once the wait is over";
  EXPECT_EQ(Texts(reports), QStringList{"Error Opening Registry Value:\rQuintaro - HighScores"});

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(Insert("Cy", 87), 1);
}

// Longer than SQLite's own wait, as a copy of the game stuck on a slow disk
// might hold it: the finished game waits, with its event loop running, and
// is saved once the other lets go.
TEST_F(StoreProcesses, AFinishedGameWaitsForABusyStoreAndIsSaved) {
  Show(EnsureStoreDefaults());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(registry::RegistryFilePath()).constData(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  QTimer::singleShot(2600, [&] { sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr); });
  int slices = 0;
  SetStoreWait([&](int ms) {
    ++slices;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
  });
  QElapsedTimer waited;
  waited.start();
  EXPECT_EQ(Insert("Cy", 87), 1);
  EXPECT_GE(waited.elapsed(), 2500);
  EXPECT_GT(slices, 5) << "the wait went by in slices the caller can use";
  EXPECT_EQ(Table().At(1).Name, "Cy");
  sqlite3_close(other);
}

// Many copies started at once on a fresh profile, as a session restoring its
// windows might: one lays the store out, and none of the others may meet it
// half made and take it for somebody else's file.
TEST_F(StoreProcesses, CopiesStartingTogetherOnAFreshProfileAllGetTheStore) {
  constexpr int kCopies = 48;
  const std::vector<int> statuses = RunTogether(kCopies, [](int copy) {
    ExitOnAnyReport(EnsureStoreDefaults());
    // A place of 0 is fair here (ten better copies came first); a report is not.
    TStoreReports reports;
    InsertHighScoreEntry("C" + QString::number(copy), 1000 + copy, reports);
    ExitOnAnyReport(reports);
  });
  ASSERT_EQ(statuses.size(), static_cast<size_t>(kCopies));
  for (int status : statuses)
    EXPECT_TRUE(ExitedCleanly(status)) << "a copy failed to start or to write, status " << status;
  const THighScoreTable table = Table();
  for (int row = 1; row <= kHighScoreRows; ++row) EXPECT_EQ(table.At(row).Score, 1000 + kCopies - row) << "row " << row;
  const QStringList left = QDir(QFileInfo(registry::RegistryFilePath()).path()).entryList(QDir::Files);
  EXPECT_EQ(left, QStringList{"registry.sqlite3"}) << "drafts or logs were left behind";
}

class StoreConcurrentGames : public StoreTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StoreConcurrentGames, KeepExactlyTheTenBestOfEverythingInserted) {
  const bool bootstrapped = GetParam();
  if (bootstrapped) Show(EnsureStoreDefaults());
  constexpr int kGames = 4;
  constexpr int kEntriesEach = 15;
  // Distinct totals, so that the ten best do not depend on who came first.
  auto total = [](int game, int entry) { return (game * kEntriesEach + entry) * 37 % 211; };

  const std::vector<int> statuses = RunTogether(kGames, [&](int game) {
    for (int entry = 0; entry < kEntriesEach; ++entry) {
      TStoreReports reports;
      InsertHighScoreEntry(QStringLiteral("G%1-%2").arg(game).arg(entry), total(game, entry), reports);
      ExitOnAnyReport(reports);
    }
  });
  ASSERT_EQ(statuses.size(), static_cast<size_t>(kGames));
  for (int status : statuses) EXPECT_TRUE(ExitedCleanly(status)) << "a game failed to write, status " << status;

  std::vector<std::pair<int, QString>> all;
  for (int game = 0; game < kGames; ++game)
    for (int entry = 0; entry < kEntriesEach; ++entry)
      all.push_back({total(game, entry), QStringLiteral("G%1-%2").arg(game).arg(entry)});
  std::sort(all.begin(), all.end(), std::greater<>());
  const THighScoreTable table = Table();
  for (int row = 1; row <= kHighScoreRows; ++row) {
    EXPECT_EQ(table.At(row).Score, all[row - 1].first) << "row " << row;
    EXPECT_EQ(table.At(row).Name, all[row - 1].second) << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(Store, StoreConcurrentGames, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "onAPreparedStore" : "onAFreshProfile"; });

}  // namespace

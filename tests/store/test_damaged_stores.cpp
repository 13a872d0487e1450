// Stores that another program, a damaged disk or a careless user left behind,
// each met by a copy of the game going through its start: the bootstrap, the
// names for the first dialog, the top ten, and a finished game's score. The
// copy runs in a child process, so that a crash or a hang is a finding of its
// own and not the end of the test program; as root it runs as "nobody",
// since file modes do not hold root back.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <functional>
#include <map>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "StoreTest.h"
#include "store/Bootstrap.h"
#include "store/Failures.h"
#include "store/Layout.h"
#include "store/PlayerNames.h"

using namespace registry;


namespace {

constexpr uid_t kNobody = 65534;

// What one start met: the boxes shown, the names the dialog got, the top
// ten as the high-scores window would read it, and the finished game's place.
struct StartReport {
  bool finished = false;  // false: the copy crashed, hung or failed to report
  QString how;            // how it ended, when it did not finish
  QStringList boxes;
  QString player1;
  bool topTenRead = false;
  QString row1;
  int place = -1;
};

[[noreturn]] void StartAndReport(int out) {
  alarm(60);  // a copy that hangs is killed and the test says so
  if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(7);
  TStoreReports reports = EnsureStoreDefaults();
  QString player1, player2;
  LoadPlayerNames(player1, player2);
  QStringList lines;
  {
    TRegistry registry(KEY_READ);
    if (registry.OpenKeyReadOnly(kHighScoresKey)) {
      const THighScoreTable table = ReadHighScoreTable(registry);
      lines << QStringLiteral("topTen") << table.At(1).Name + '/' + QString::number(table.At(1).Score);
    } else {
      lines << QStringLiteral("noTopTen") << QString();
    }
  }
  const int place = InsertHighScoreEntry(QStringLiteral("Zed"), 500, reports);
  lines << player1 << QString::number(place) << Texts(reports).join(QStringLiteral("\x1F"));
  const QByteArray report = lines.join('\n').toUtf8();
  if (write(out, report.constData(), static_cast<size_t>(report.size())) != report.size()) _exit(6);
  _exit(0);
}

StartReport StartInChild() {
  int channel[2];
  if (pipe(channel) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    StartAndReport(channel[1]);
  }
  close(channel[1]);
  QByteArray bytes;
  char buffer[4096];
  ssize_t got;
  while ((got = read(channel[0], buffer, sizeof buffer)) > 0) bytes.append(buffer, got);
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  StartReport report;
  if (WIFSIGNALED(status)) {
    report.how = WTERMSIG(status) == SIGALRM ? "hung" : "died of signal " + QString::number(WTERMSIG(status));
    return report;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    report.how = "exited with status " + QString::number(WEXITSTATUS(status));
    return report;
  }
  const QStringList lines = QString::fromUtf8(bytes).split('\n');
  if (lines.size() != 5) return report;
  report.finished = true;
  report.topTenRead = lines[0] == "topTen";
  report.row1 = lines[1];
  report.player1 = lines[2];
  report.place = lines[3].toInt();
  report.boxes = lines[4].isEmpty() ? QStringList() : lines[4].split(QChar(0x1F));
  return report;
}

void MakeDatabase(const QString& path, const char* sql, bool keepLog = false) {
  QDir().mkpath(QFileInfo(path).path());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
  // Without a checkpoint at the close, committed data stays in the WAL.
  if (keepLog) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A transaction cut off by a kill: its journal is left hot beside the file.
void LeaveHotJournal(const QString& path) {
  const pid_t child = fork();
  if (child == 0) {
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db,
                 "PRAGMA cache_size = 1; BEGIN;"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
                 " INSERT INTO notes SELECT randomblob(600) FROM n;",
                 nullptr, nullptr, nullptr);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
}

// Our store as a game leaves it, with Ann's name and a row in the top ten.
void MakeOurStore() {
  ASSERT_EQ(Texts(EnsureStoreDefaults()), QStringList());
  ASSERT_EQ(Texts(SavePlayerNames(QStringLiteral("Ann"), QString())), QStringList());
  TStoreReports reports;
  ASSERT_EQ(InsertHighScoreEntry(QStringLiteral("Ann"), 300, reports), 1);
  ASSERT_EQ(Texts(reports), QStringList());
}

// One byte of the layout's text changed in the file itself.
void DamageSchemaText(const QString& path, const QByteArray& from, const QByteArray& to) {
  QByteArray bytes = FileBytes(path);
  const qsizetype at = bytes.indexOf(from);
  ASSERT_GE(at, 0) << from.constData();
  bytes.replace(at, from.size(), to);
  WriteFile(path, bytes);
}

// Gives the profile to "nobody" when the test runs as root, so that the
// child owns the store as the player would.
void HandOver(const QString& folder) {
  if (geteuid() != 0) return;
  chmod(QFile::encodeName(folder).constData(), 0755);
  QDirIterator::IteratorFlags flags = QDirIterator::Subdirectories;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, flags);
  ASSERT_EQ(chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
  while (it.hasNext()) ASSERT_EQ(lchown(QFile::encodeName(it.next()).constData(), kNobody, kNobody), 0);
}

enum class Readable { No, Yes };

struct DamagedStore {
  const char* what;
  std::function<void(const QString& store)> make;
  Readable readable;       // whether the old top ten and names are still shown
  QStringList boxes;       // what the start shows, in order
  int place;               // the finished game's place
  bool refused = true;     // no file may come beside it (a reader of our own store may add its log)
};
void PrintTo(const DamagedStore& d, std::ostream* os) { *os << d.what; }

const QString kCreateCurPlayer = QStringLiteral("Error Creating Registry Value:\rQuintaro - Current User");
const QString kCreateHighScores = QStringLiteral("Error Creating Registry Value:\rQuintaro - High Scores");
const QString kOpenHighScores = QStringLiteral("Error Opening Registry Value:\rQuintaro - HighScores");
const QStringList kRefused{kCreateCurPlayer, kCreateHighScores, kOpenHighScores};

class DamagedStoreAtStart : public StoreTest, public ::testing::WithParamInterface<DamagedStore> {
 protected:
  void TearDown() override {
    // Whatever the case left read-only, the profile folder must go.
    chmod(QFile::encodeName(QFileInfo(RegistryFilePath()).path()).constData(), 0755);
    StoreTest::TearDown();
  }
};

std::map<QString, QByteArray> StoreFiles(const QString& store) {
  std::map<QString, QByteArray> files;
  for (const QFileInfo& file : QDir(QFileInfo(store).path()).entryInfoList(QDir::Files))
    // The shared memory beside a WAL is a scratch pad that any reader may use.
    if (!file.fileName().endsWith("-shm")) files[file.fileName()] = FileBytes(file.filePath());
  return files;
}

TEST_P(DamagedStoreAtStart, StartsAndGoesOnWithoutChangingWhatItRefused) {
  const DamagedStore& c = GetParam();
  const QString store = RegistryFilePath();
  c.make(store);
  ASSERT_FALSE(HasFatalFailure());
  HandOver(ProfileDir());
  const auto before = StoreFiles(store);

  const StartReport report = StartInChild();
  ASSERT_TRUE(report.finished) << "the game did not get through its start: " << report.how.toStdString();
  QStringList boxes = c.boxes;
  boxes.replaceInStrings(QStringLiteral("<read-only notice>"), ReadOnlyNotice());
  EXPECT_EQ(report.boxes, boxes);
  EXPECT_EQ(report.place, c.place);
  if (c.readable == Readable::Yes) {
    EXPECT_TRUE(report.topTenRead);
    EXPECT_EQ(report.row1, "Ann/300");
    EXPECT_EQ(report.player1, "Ann");
  } else {
    EXPECT_FALSE(report.topTenRead);
    EXPECT_EQ(report.player1, "");
  }
  // The files that were there stay byte for byte as they were.
  const auto after = StoreFiles(store);
  if (c.refused) {
    EXPECT_EQ(after.size(), before.size()) << "files came beside a refused store";
  }
  for (const auto& [name, bytes] : before) {
    ASSERT_TRUE(after.count(name)) << name.toStdString() << " is gone";
    EXPECT_TRUE(after.at(name) == bytes) << name.toStdString() << " changed";
  }
}

QString Folder(const QString& store) { return QFileInfo(store).path(); }

INSTANTIATE_TEST_SUITE_P(
    Store, DamagedStoreAtStart,
    ::testing::Values(
        DamagedStore{"schemaTextOfAColumn",
                     [](const QString& s) {
                       MakeOurStore();
                       DamageSchemaText(s, "data BLOB", "dbta BLOB");
                     },
                     Readable::No, kRefused, 0},
        DamagedStore{"missingColumn",
                     [](const QString& s) {
                       MakeDatabase(s,
                                    "CREATE TABLE reg_keys(id INTEGER PRIMARY KEY, path TEXT NOT NULL UNIQUE COLLATE NOCASE);"
                                    "CREATE TABLE reg_values(key_id INTEGER NOT NULL, name TEXT NOT NULL COLLATE NOCASE,"
                                    " data BLOB NOT NULL, PRIMARY KEY(key_id, name)) WITHOUT ROWID;"
                                    "PRAGMA application_id = 1366649198; PRAGMA user_version = 1;");
                     },
                     Readable::No, kRefused, 0},
        DamagedStore{"wrongTable",
                     [](const QString& s) {
                       MakeOurStore();
                       DamageSchemaText(s, "TABLE reg_keys", "TABLE reg_kexs");
                     },
                     Readable::No, kRefused, 0},
        DamagedStore{"foreignDatabaseWithAHotJournal",
                     [](const QString& s) {
                       MakeDatabase(s, "CREATE TABLE notes(t); INSERT INTO notes VALUES('keep me');");
                       LeaveHotJournal(s);
                       ASSERT_TRUE(QFileInfo::exists(s + "-journal"));
                     },
                     Readable::No, kRefused, 0},
        DamagedStore{"foreignWalDatabase",
                     [](const QString& s) {
                       MakeDatabase(s,
                                    "PRAGMA journal_mode = WAL; CREATE TABLE notes(t);"
                                    "INSERT INTO notes VALUES('only in the log');",
                                    true);
                       ASSERT_TRUE(QFileInfo::exists(s + "-wal"));
                     },
                     Readable::No, kRefused, 0},
        DamagedStore{"readOnlyFolder",
                     [](const QString& s) {
                       MakeOurStore();
                       ASSERT_EQ(chmod(QFile::encodeName(Folder(s)).constData(), 0555), 0);
                     },
                     Readable::Yes, {"<read-only notice>"}, 0, false},
        DamagedStore{"readOnlyFile",
                     [](const QString& s) {
                       MakeOurStore();
                       ASSERT_EQ(chmod(QFile::encodeName(s).constData(), 0444), 0);
                     },
                     Readable::Yes, {"<read-only notice>"}, 0, false}),
    [](const auto& info) { return std::string(info.param.what); });

// A store that fails a read (a failing disk, say) ends no operation and
// never the program: each gives up with its own message, or none where
// there is nothing to say.
class FailingReads : public StoreTest {};

TEST_F(FailingReads, EveryOperationGivesUpAndTheGameGoesOn) {
  MakeOurStore();
  ASSERT_FALSE(HasFatalFailure());
  const THighScoreTable before = Table();
  const auto fail = [](const char* value) {
    SetRegistryReadFaultHook([value](const QString& name) { return name == QLatin1String(value); });
  };

  fail("Name");
  QString player1 = QStringLiteral("typed"), player2;
  LoadPlayerNames(player1, player2);
  EXPECT_EQ(player1, "typed") << "the dialog keeps what it has";

  fail("HS3Name");
  TStoreReports reports;
  EXPECT_EQ(LoadHighScoreTable(reports), std::nullopt);
  EXPECT_EQ(Texts(reports), QStringList{"Error Opening Registry Value:\rQuintaro - HighScores"});

  fail("HS1Name");
  reports.clear();
  EXPECT_EQ(InsertHighScoreEntry(QStringLiteral("Zed"), 500, reports), 0);
  EXPECT_EQ(Texts(reports), QStringList{"Could not save the high score:\r\nFailed to get data for 'HS1Name'"});

  fail("Name2");
  EXPECT_EQ(Texts(EnsureStoreDefaults()),
            QStringList{"Could not set up the game's registry settings:\r\nFailed to get data for 'Name2'"});

  SetRegistryReadFaultHook(nullptr);
  const THighScoreTable after = Table();
  for (int row = 1; row <= kHighScoreRows; ++row) EXPECT_EQ(after.At(row).Name, before.At(row).Name) << row;
}

}  // namespace

// Stores that another program, a damaged disk or a careless user left behind,
// each met by a copy of the game going through its start (StartInChild).
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <map>

#include "StartInChild.h"
#include "StoreTest.h"
#include "store/Bootstrap.h"
#include "store/Failures.h"
#include "store/Layout.h"
#include "store/PlayerNames.h"

using namespace registry;

namespace {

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

// One byte of the layout's text changed in the file itself.
void DamageSchemaText(const QString& path, const QByteArray& from, const QByteArray& to) {
  QByteArray bytes = FileBytes(path);
  const qsizetype at = bytes.indexOf(from);
  ASSERT_GE(at, 0) << from.constData();
  bytes.replace(at, from.size(), to);
  WriteFile(path, bytes);
}

// The first answer of a check pragma, read from the file alone.
QString CheckOf(const QString& path, const char* pragma) {
  sqlite3* db = nullptr;
  const QByteArray uri = "file:" + QFile::encodeName(path) + "?mode=ro&immutable=1";
  QString answer;
  sqlite3_stmt* check = nullptr;
  if (sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, (QByteArray("PRAGMA ") + pragma).constData(), -1, &check, nullptr) == SQLITE_OK &&
      sqlite3_step(check) == SQLITE_ROW)
    answer = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)));
  sqlite3_finalize(check);
  sqlite3_close(db);
  return answer;
}

// One key's path changed in the key table's unique index alone, keeping the
// index in order: every page is sound, but the index no longer agrees with
// its table, so a lookup misses the key and a writer would add a second
// one of the same path.
void DamageKeyIndex(const QString& path) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_reg_keys_1'", -1, &query,
                     nullptr);
  ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
  const qsizetype page = sqlite3_column_int(query, 0);
  sqlite3_finalize(query);
  sqlite3_close(db);
  QByteArray bytes = FileBytes(path);
  const qsizetype at = bytes.indexOf("CurPlayer", (page - 1) * 4096);
  ASSERT_TRUE(at >= 0 && at < page * 4096);
  bytes[at + 8] = 's';
  WriteFile(path, bytes);
  ASSERT_EQ(CheckOf(path, "quick_check"), "ok");
  ASSERT_NE(CheckOf(path, "integrity_check"), "ok");
}

// Another program's rows beside ours, beyond what a store of ours can hold.
void AddForeignRows(const QString& path, int rows) {
  MakeDatabase(path,
               QStringLiteral("INSERT INTO reg_keys(path) VALUES('Software\\Other');"
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                              " INSERT INTO reg_values SELECT (SELECT id FROM reg_keys WHERE path = 'Software\\Other'),"
                              " 'v' || i, 3, randomblob(100) FROM n;")
                   .arg(rows)
                   .toUtf8()
                   .constData());
}

enum class Readable { No, Yes };

struct DamagedStore {
  const char* what;
  std::function<void(const QString& store)> make;
  Readable readable;    // whether the old top ten and names are still shown
  QStringList boxes;    // what the start shows, in order
  int place;            // the finished game's place
  bool refused = true;  // no file may come beside it (a reader of our own store may add its log)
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
  boxes.replaceInStrings(QStringLiteral("<read-only notice>"), ReadOnlyNotice().section(QStringLiteral("\r\r"), 0, 0));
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
                       MakeDatabase(
                           s,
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
        DamagedStore{"indexDisagreesWithItsTable",
                     [](const QString& s) {
                       MakeOurStore();
                       DamageKeyIndex(s);
                     },
                     Readable::No, kRefused, 0},
        DamagedStore{"beyondTheBound",
                     [](const QString& s) {
                       MakeOurStore();
                       AddForeignRows(s, 1500);
                       ASSERT_GT(QFileInfo(s).size(), 128 * 1024);
                     },
                     Readable::No, kRefused, 0},
        DamagedStore{"logBeyondTheBound",
                     [](const QString& s) {
                       MakeOurStore();
                       WriteFile(s + "-wal", QByteArray(9 << 20, '\x5A'));
                     },
                     Readable::No, kRefused, 0},
        DamagedStore{"readOnlyFolder",
                     [](const QString& s) {
                       MakeOurStore();
                       ASSERT_EQ(chmod(QFile::encodeName(Folder(s)).constData(), 0555), 0);
                     },
                     Readable::Yes,
                     {"<read-only notice>"},
                     0,
                     false},
        DamagedStore{"readOnlyFile",
                     [](const QString& s) {
                       MakeOurStore();
                       ASSERT_EQ(chmod(QFile::encodeName(s).constData(), 0444), 0);
                     },
                     Readable::Yes,
                     {"<read-only notice>"},
                     0,
                     false}),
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

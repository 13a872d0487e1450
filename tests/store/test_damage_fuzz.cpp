// Damaged copies of a real store, 1 to 4 bytes changed at random places
// with a fixed seed, each met by one start of the game's store. A start may
// refuse a store or use it; it may write into one only when SQLite's own
// integrity check passes on the store as it was before the start.
#include <sqlite3.h>
#include <QFile>
#include <random>

#include "StartInChild.h"
#include "StoreTest.h"

using namespace registry;

namespace {

constexpr int kStores = 300;

bool PassesIntegrityCheck(const QString& path) {
  sqlite3* db = nullptr;
  const QByteArray uri = "file:" + QFile::encodeName(path) + "?mode=ro&immutable=1";
  sqlite3_stmt* check = nullptr;
  const bool ok = sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
                  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
                  sqlite3_step(check) == SQLITE_ROW &&
                  QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  sqlite3_finalize(check);
  sqlite3_close(db);
  return ok;
}

class StoreDamageFuzz : public StoreTest {};

TEST_F(StoreDamageFuzz, NoStartWritesIntoAStoreThatFailsTheIntegrityCheck) {
  MakeOurStore();
  ASSERT_FALSE(HasFatalFailure());
  const QString store = RegistryFilePath();
  const QByteArray pristine = FileBytes(store);
  ASSERT_FALSE(pristine.isEmpty());

  std::mt19937 random(20261224u);
  std::uniform_int_distribution<int> count(1, 4);
  std::uniform_int_distribution<qsizetype> place(0, pristine.size() - 1);
  std::uniform_int_distribution<int> byte(1, 255);
  int failingIntegrity = 0, writtenInto = 0;
  for (int round = 0; round < kStores; ++round) {
    QByteArray damaged = pristine;
    for (int n = count(random); n > 0; --n) {
      const qsizetype at = place(random);
      damaged[at] = static_cast<char>(damaged[at] ^ byte(random));  // always a change
    }
    QFile::remove(store);
    WriteFile(store, damaged);
    HandOver(ProfileDir());
    const bool intact = PassesIntegrityCheck(store);
    failingIntegrity += !intact;

    const StartReport report = StartInChild();
    ASSERT_TRUE(report.finished) << "store " << round << ": " << report.how.toStdString();
    const bool written = FileBytes(store) != damaged;
    writtenInto += written;
    EXPECT_FALSE(written && !intact) << "store " << round << " fails the integrity check and was written into";
  }
  // A fuzz that met only one kind of store would prove little.
  EXPECT_GT(failingIntegrity, 0);
  EXPECT_GT(writtenInto, 0);
  RecordProperty("failingIntegrity", failingIntegrity);
  RecordProperty("writtenInto", writtenInto);
}

}  // namespace

// Files at the names SQLite keeps beside the store that are not this store's
// journal (a random -journal, a -wal of other bytes, a link, a FIFO, an index
// of gigabytes): the store is refused before any connection could replay,
// reset or delete them, each is left exactly as it was, and the message names it.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <string_view>

#include "StoreTest.h"
#include "registry/Location.h"
#include "registry/Sidecars.h"
#include "store/Bootstrap.h"
#include "store/Layout.h"
#include "store/PlayerNames.h"

using namespace registry;

namespace {

class ForeignSidecars : public StoreTest {};

// What stands at a path, as far as a change to it would show.
struct TLook {
  bool present = false;
  mode_t type = 0;
  off_t size = 0;
  QByteArray hash;  // of the first megabyte of a regular file
  bool operator==(const TLook&) const = default;
};
TLook Look(const QString& path) {
  TLook look;
  struct stat info {};
  look.present = ::lstat(QFile::encodeName(path).constData(), &info) == 0;
  if (!look.present) return look;
  look.type = info.st_mode & S_IFMT;
  look.size = info.st_size;
  if (S_ISREG(info.st_mode)) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) look.hash = QCryptographicHash::hash(file.read(1 << 20), QCryptographicHash::Sha256);
  }
  return look;
}

void PutFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

TEST_F(ForeignSidecars, AreLeftAsTheyAreAndTheStoreIsRefusedNamingThem) {
  // A store of ours, with a player's name in it.
  ASSERT_TRUE(SavePlayerNames(QStringLiteral("Ann"), QString()).empty());
  const QString store = RegistryFilePath();
  const QString other = store + QStringLiteral(".other");
  PutFile(other, "somebody else's file");
  const struct {
    const char* what;
    const char* suffix;
    std::function<void(const QString&)> make;
  } cases[] = {
      {"a -journal of random bytes", "-journal", [](const QString& p) { PutFile(p, QByteArray(600, '\x5a')); }},
      {"a -journal of one byte", "-journal", [](const QString& p) { PutFile(p, "j"); }},
      {"a -wal of random bytes", "-wal", [](const QString& p) { PutFile(p, QByteArray(4096, '\x33')); }},
      {"a -wal header with a wrong checksum", "-wal",
       [](const QString& p) {
         QByteArray header = QByteArray::fromHex("377f068200 2de21800001000000000000000000000000000000000000000000000");
         PutFile(p, header.leftJustified(32, '\0'));
       }},
      {"a -wal that is a link", "-wal",
       [&](const QString& p) { ASSERT_EQ(::symlink(QFile::encodeName(other).constData(), QFile::encodeName(p).constData()), 0); }},
      {"a -wal that is a FIFO", "-wal",
       [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); }},
      {"a -shm of 2 GB", "-shm",
       [](const QString& p) {
         PutFile(p, {});
         ASSERT_EQ(::truncate(QFile::encodeName(p).constData(), 2LL << 30), 0);
       }},
      {"a -shm of a megabyte, more than a log within the bound needs", "-shm",
       [](const QString& p) { PutFile(p, QByteArray(1 << 20, '\0')); }},
  };
  RecordBoxes();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString sidecar = store + QLatin1String(c.suffix);
    c.make(sidecar);
    ASSERT_EQ(ForeignSidecar(store), sidecar);
    const TLook storeBefore = Look(store), sidecarBefore = Look(sidecar), otherBefore = Look(other);

    const TStoreReports reports = EnsureStoreDefaults();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports[0].Failure, TStoreFailure::CurPlayerNotCreated);
    EXPECT_EQ(reports[0].Cause, TRegFailure::Foreign);
    EXPECT_EQ(reports[0].Detail, sidecar);
    EXPECT_EQ(StoreMessage(reports[0]),
              QStringLiteral("Error Creating Registry Value:\rQuintaro - Current User\r\rThe file %1 beside the "
                             "game's store was not written by the game, so both were left as they are. Move the "
                             "folder %2 aside to start afresh.")
                  .arg(sidecar, QFileInfo(store).path()));
    EXPECT_FALSE(SavePlayerNames(QStringLiteral("Bob"), QString()).empty());

    EXPECT_EQ(Look(store), storeBefore) << "the store changed";
    EXPECT_EQ(Look(sidecar), sidecarBefore) << "the file beside it changed";
    EXPECT_EQ(Look(other), otherBefore) << "the file a link leads to changed";
    EXPECT_EQ(Look(store + QStringLiteral("-shm")).present, std::string_view(c.suffix) == "-shm");
    ASSERT_EQ(::unlink(QFile::encodeName(sidecar).constData()), 0);
  }
  // Once they are gone, the store is the game's again, as it was.
  EXPECT_TRUE(EnsureStoreDefaults().empty());
  EXPECT_EQ(Dump(kCurPlayerKey)[kPlayer1Value].Data, QByteArray::fromHex("41006e006e000000"));  // "Ann", as stored
}

// The store's own log and its index, as a copy of the game that still has
// the store open leaves them, are its journals, not foreign files.
TEST_F(ForeignSidecars, TheStoresOwnLogAndIndexAreItsOwn) {
  ASSERT_TRUE(SavePlayerNames(QStringLiteral("Ann"), QString()).empty());
  const QString store = RegistryFilePath();
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(store).constData(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(reader, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr), SQLITE_OK);
  // Written while the reader holds the log open, so its frames stay in it.
  ASSERT_TRUE(SavePlayerNames(QStringLiteral("Bob"), QStringLiteral("Cy")).empty());
  EXPECT_GT(QFileInfo(store + QStringLiteral("-wal")).size(), 32);
  EXPECT_TRUE(QFileInfo::exists(store + QStringLiteral("-shm")));
  EXPECT_EQ(ForeignSidecar(store), std::nullopt);
  EXPECT_TRUE(EnsureStoreDefaults().empty());
  sqlite3_close(reader);
  EXPECT_EQ(Dump(kCurPlayerKey)[kPlayer1Value].Data, QByteArray::fromHex("42006f0062000000"));  // "Bob", as stored
}

}  // namespace

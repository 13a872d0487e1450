#include "registry/Creation.h"

#include <sqlite3.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <string>

#include "registry/Header.h"
#include "registry/Proof.h"
#include "registry/Schema.h"
#include "registry/Statement.h"

namespace registry {
namespace {

// Two copies of the game may start on a fresh profile together: the write
// lock decides which one lays out the store, the other finds it done. The
// store is in WAL mode from its first write, so a copy killed while laying it
// out leaves an empty file and a log that the next one recovers or drops.
TRegFailure CreateStore(sqlite3* db) {
  Exec(db, "PRAGMA journal_mode = WAL");
  if (!Exec(db, "BEGIN IMMEDIATE")) return FailureOf(sqlite3_extended_errcode(db));
  const auto appId = QueryInt(db, "PRAGMA application_id");
  const auto tables = QueryInt(db, "SELECT count(*) FROM sqlite_schema");
  if (appId == kApplicationId) return Exec(db, "COMMIT") ? TRegFailure::None : TRegFailure::Busy;
  const bool fresh = appId == 0 && tables == 0;
  const bool created =
      fresh && Exec(db, kSchema) && Exec(db, ("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str()) &&
      Exec(db, ("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str()) && Exec(db, "COMMIT");
  if (created) return TRegFailure::None;
  const TRegFailure failure = fresh ? FailureOf(sqlite3_extended_errcode(db)) : TRegFailure::Damaged;
  Exec(db, "ROLLBACK");
  return failure == TRegFailure::None ? TRegFailure::Damaged : failure;
}

bool FolderWritable(const QString& file) {
  return ::access(QFile::encodeName(QFileInfo(file).path()).constData(), W_OK) == 0;
}

}  // namespace

// With a WAL beside it, the file alone does not tell: another copy of the
// game may be laying the store out in the log right now. The log is then
// read through a reader that recovers nothing into the file and writes
// neither it nor the log.
TContent ReadContent(const QString& file, int busyTimeoutMs) {
  const bool logged = HasSidecar(file, "-wal");
  if (HasSidecar(file, "-journal")) return TContent::Foreign;  // a reader could only refuse it
  sqlite3* db = Connect(file, logged ? TConnection::ReadOnly : TConnection::Immutable, busyTimeoutMs);
  if (!db) return TContent::Foreign;
  TContent content = TContent::Foreign;
  if (Exec(db, "BEGIN")) {
    const auto appId = QueryInt(db, "PRAGMA application_id");
    const auto tables = QueryInt(db, "SELECT count(*) FROM sqlite_schema");
    if (FailureOf(sqlite3_extended_errcode(db)) == TRegFailure::Busy) content = TContent::Busy;
    else if (appId == kApplicationId) content = TContent::Ours;
    else if (appId == 0 && tables == 0) content = TContent::Empty;
    Exec(db, "COMMIT");
  }
  sqlite3_close(db);
  return content;
}

TConnected CreateAndConnect(const QString& file, int busyTimeoutMs) {
  if (!QDir().mkpath(QFileInfo(file).path())) return {nullptr, TRegFailure::Unavailable};
  sqlite3* db = Connect(file, TConnection::ReadWriteCreate, busyTimeoutMs);
  if (!db || sqlite3_db_readonly(db, "main") == 1) {
    sqlite3_close(db);
    return {nullptr, FolderWritable(file) ? TRegFailure::Unavailable : TRegFailure::ReadOnly};
  }
  TRegFailure failure = CreateStore(db);
  if (failure == TRegFailure::None) failure = CheckHealth(db);
  if (failure != TRegFailure::None) {
    sqlite3_close(db);
    return {nullptr, failure};
  }
  return {db, failure};
}

// The new store is laid out under a name of its own and then linked into
// place, which fails if the place was taken meanwhile: another copy that
// looks at the store's name finds nothing, or a whole store of ours, never
// one half laid out. Whoever loses the race uses the winner's store.
TRegFailure CreateInPlaceOfNothing(const QString& file, int busyTimeoutMs) {
  const QString draft = file + QStringLiteral(".new-") + QString::number(getpid());
  const QByteArray draftName = QFile::encodeName(draft);
  ::unlink(draftName.constData());  // left by a copy with this number that was killed
  const TConnected created = CreateAndConnect(draft, busyTimeoutMs);
  // The last connection folds the log into the file and removes it.
  sqlite3_close(created.Db);
  TRegFailure failure = created.Failure;
  if (failure == TRegFailure::None && ::link(draftName.constData(), QFile::encodeName(file).constData()) != 0 &&
      errno != EEXIST)
    failure = TRegFailure::Unavailable;
  ::unlink(draftName.constData());
  return failure;
}

}  // namespace registry

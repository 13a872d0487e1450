#include "registry/Proof.h"

#include <sqlite3.h>
#include <QLatin1String>

#include "registry/Connection.h"
#include "registry/Header.h"
#include "registry/Schema.h"
#include "registry/Statement.h"

namespace registry {
namespace {

// CheckHealth through a connection of the given kind; Damaged when there is none.
TRegFailure CheckThrough(const QString& file, TConnection mode, int busyTimeoutMs) {
  sqlite3* db = Connect(file, mode, busyTimeoutMs);
  if (!db) return TRegFailure::Damaged;
  const TRegFailure failure = CheckHealth(db);
  sqlite3_close(db);
  return failure;
}

// The pages as the transaction sees them, WAL included, so that a store
// grown through its log is bounded as well as one grown in its file.
bool WithinBound(sqlite3* db) {
  const auto pages = QueryInt(db, "PRAGMA page_count");
  const auto pageSize = QueryInt(db, "PRAGMA page_size");
  return pages && pageSize && *pages * *pageSize <= kMaxStoreBytes;
}

TRegFailure CheckIntegrity(sqlite3* db) {
  // The quick check leaves out whether every index agrees with its table, the
  // order of keys and NOT NULL: a store with two keys of one path passes it.
  // The first fault is enough to refuse the store.
  TStatement check(db, "PRAGMA integrity_check(1)");
  const int step = check.Step();
  if (step != SQLITE_ROW) return FailureOf(sqlite3_extended_errcode(db));
  return check.Text(0) == QLatin1String("ok") ? TRegFailure::None : TRegFailure::Damaged;
}

bool StatementsPrepare(sqlite3* db) {
  for (const char* sql : kStatements) {
    sqlite3_stmt* statement = nullptr;
    const bool prepared = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK;
    sqlite3_finalize(statement);
    if (!prepared) return false;
  }
  return true;
}

}  // namespace

TRegFailure ProveInTransaction(sqlite3* db) {
  int rc = SQLITE_OK;
  const QStringList schema = SchemaOf(db, &rc);
  if (rc != SQLITE_OK) return FailureOf(rc);
  if (schema != ExpectedSchema() || QueryInt(db, "PRAGMA user_version") != kSchemaVersion) return TRegFailure::Damaged;
  if (!WithinBound(db)) return TRegFailure::Damaged;
  if (const TRegFailure failure = CheckIntegrity(db); failure != TRegFailure::None) return failure;
  return StatementsPrepare(db) ? TRegFailure::None : TRegFailure::Damaged;
}

TRegFailure CheckHealth(sqlite3* db) {
  if (!Exec(db, "BEGIN")) return FailureOf(sqlite3_extended_errcode(db));
  const TRegFailure failure = ProveInTransaction(db);
  Exec(db, "COMMIT");
  return failure;
}

// With no WAL beside the file nobody has it open, so the file alone is read,
// which adds nothing to the folder; a second look tells a real fault from
// another copy of the game that opened and folded its WAL in during the first.
TRegFailure CheckOurFile(const QString& file, int busyTimeoutMs) {
  for (int look = 0; look < 2; ++look) {
    TRegFailure failure;
    if (!HasSidecar(file, "-wal") && !HasSidecar(file, "-journal")) {
      failure = CheckThrough(file, TConnection::Immutable, busyTimeoutMs);
    } else {
      // Nothing here rolls back a hot journal or folds in a log: a read-only
      // connection that finds a hot journal refuses the store with
      // SQLITE_READONLY_ROLLBACK, and the file alone is then read. The
      // writable connection opened after the proof does roll the journal
      // back and takes in the log, as SQLite does for any journal of its
      // store: the store's own, since ConnectStore has refused any other.
      failure = CheckThrough(file, TConnection::ReadOnly, busyTimeoutMs);
      if (failure == TRegFailure::ReadOnly) failure = CheckThrough(file, TConnection::Immutable, busyTimeoutMs);
    }
    if (failure != TRegFailure::Damaged) return failure;
  }
  return TRegFailure::Damaged;
}

}  // namespace registry

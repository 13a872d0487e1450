#include "registry/Proof.h"

#include <QLatin1String>
#include <sqlite3.h>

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

}  // namespace

TRegFailure CheckHealth(sqlite3* db) {
  if (!Exec(db, "BEGIN")) return FailureOf(sqlite3_extended_errcode(db));
  TRegFailure failure = TRegFailure::None;
  int rc = SQLITE_OK;
  const QStringList schema = SchemaOf(db, &rc);
  if (rc != SQLITE_OK) {
    failure = FailureOf(rc);
  } else if (schema != ExpectedSchema() || QueryInt(db, "PRAGMA user_version") != kSchemaVersion) {
    failure = TRegFailure::Damaged;
  } else {
    TStatement check(db, "PRAGMA quick_check");
    const int step = check.Step();
    if (step != SQLITE_ROW) failure = FailureOf(sqlite3_extended_errcode(db));
    else if (check.Text(0) != QLatin1String("ok")) failure = TRegFailure::Damaged;
    for (const char* sql : kStatements) {
      sqlite3_stmt* statement = nullptr;
      if (failure == TRegFailure::None && sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        failure = TRegFailure::Damaged;
      sqlite3_finalize(statement);
    }
  }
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
      // A hot journal is not rolled back here: the reader refuses it.
      failure = CheckThrough(file, TConnection::ReadOnly, busyTimeoutMs);
      if (failure == TRegFailure::ReadOnly) failure = CheckThrough(file, TConnection::Immutable, busyTimeoutMs);
    }
    if (failure != TRegFailure::Damaged) return failure;
  }
  return TRegFailure::Damaged;
}

}  // namespace registry

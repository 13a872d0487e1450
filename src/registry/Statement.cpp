/*
 * Wraps the SQLite calls that prepare, bind, step and read a statement, and sorts result codes
 * into the failures a registry object reports. A statement is prepared on construction, bound,
 * stepped, and its columns read while Step answers SQLITE_ROW. A failed prepare stays silent until
 * Step, so callers have one result to check.
 */
#include "registry/Statement.h"

#include <sqlite3.h>

namespace registry {

TStatement::TStatement(sqlite3* db, const char* sql) {
  if (sqlite3_prepare_v2(db, sql, -1, &FStmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(FStmt);
    FStmt = nullptr;
  }
}

TStatement::~TStatement() { sqlite3_finalize(FStmt); }

TStatement& TStatement::Bind(int index, const QString& text) {
  // The length is in bytes, two per UTF-16 unit, so "abc" passes 6. SQLITE_TRANSIENT makes SQLite
  // copy the text, which lets a caller bind a temporary.
  sqlite3_bind_text16(FStmt, index, text.utf16(), static_cast<int>(text.size() * 2), SQLITE_TRANSIENT);
  return *this;
}

TStatement& TStatement::Bind(int index, qint64 number) {
  sqlite3_bind_int64(FStmt, index, number);
  return *this;
}

TStatement& TStatement::Bind(int index, const QByteArray& bytes) {
  // A non-null pointer keeps empty data a zero-length blob rather than NULL.
  sqlite3_bind_blob(FStmt, index, bytes.isEmpty() ? "" : bytes.constData(), static_cast<int>(bytes.size()),
                    SQLITE_TRANSIENT);
  return *this;
}

int TStatement::Step() { return FStmt ? sqlite3_step(FStmt) : SQLITE_ERROR; }

qint64 TStatement::Int(int column) const { return sqlite3_column_int64(FStmt, column); }

bool TStatement::IsInt(int column) const { return sqlite3_column_type(FStmt, column) == SQLITE_INTEGER; }

QString TStatement::Text(int column) const {
  // Fetch the text first: this call may convert it to UTF-16, and the byte count below must
  // describe the converted form.
  const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(FStmt, column));
  return QString::fromUtf16(text, sqlite3_column_bytes16(FStmt, column) / 2);
}

QByteArray TStatement::Blob(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(FStmt, column));
  return QByteArray(bytes, sqlite3_column_bytes(FStmt, column));
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::optional<qint64> QueryInt(sqlite3* db, const char* sql) {
  TStatement query(db, sql);
  if (query.Step() != SQLITE_ROW) return std::nullopt;
  return query.Int(0);
}

TRegFailure FailureOf(int rc) {
  // The low byte holds the primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xFF is 5,
  // SQLITE_BUSY.
  switch (rc & 0xFF) {
    case SQLITE_OK: return TRegFailure::None;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return TRegFailure::Busy;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN: return TRegFailure::ReadOnly;
    default: return TRegFailure::Damaged;
  }
}

}  // namespace registry

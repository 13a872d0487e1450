#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

#include "registry/Registry.h"

struct sqlite3;
struct sqlite3_stmt;

// One prepared SQLite statement, its parameters bound by value and its
// columns read as Qt types; finalized when it goes out of scope.
namespace registry {

class TStatement {
 public:
  TStatement(sqlite3* db, const char* sql);
  ~TStatement();
  TStatement(const TStatement&) = delete;
  TStatement& operator=(const TStatement&) = delete;

  TStatement& Bind(int index, const QString& text);
  TStatement& Bind(int index, qint64 number);
  // Empty data binds as a zero-length blob, never as NULL.
  TStatement& Bind(int index, const QByteArray& bytes);

  // SQLITE_ROW, SQLITE_DONE or an error code; a statement that did not
  // prepare answers SQLITE_ERROR.
  int Step();
  qint64 Int(int column) const;
  bool IsInt(int column) const;
  QString Text(int column) const;
  QByteArray Blob(int column) const;

 private:
  sqlite3_stmt* FStmt = nullptr;
};

bool Exec(sqlite3* db, const char* sql);

// The first column of the first row, when there is one.
std::optional<qint64> QueryInt(sqlite3* db, const char* sql);

// What an SQLite result code means for a registry object that wants the store.
TRegFailure FailureOf(int rc);

}  // namespace registry

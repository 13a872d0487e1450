#include "registry/Connection.h"

#include <sqlite3.h>
#include <QByteArray>
#include <QUrl>

#include "registry/Schema.h"
#include "registry/Statement.h"

namespace registry {

sqlite3* Connect(const QString& file, TConnection mode, int busyTimeoutMs) {
  int flags = SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
  switch (mode) {
    case TConnection::ReadWriteCreate: flags |= SQLITE_OPEN_CREATE; [[fallthrough]];
    case TConnection::ReadWrite: flags |= SQLITE_OPEN_READWRITE; break;
    case TConnection::ReadOnly:
    case TConnection::Immutable: flags |= SQLITE_OPEN_READONLY; break;
  }
  // As a URI, so that no character of the path can pass for a parameter.
  QByteArray name = "file:" + QUrl::toPercentEncoding(file, "/");
  if (mode == TConnection::ReadOnly) name += "?mode=ro";
  if (mode == TConnection::Immutable) name += "?mode=ro&immutable=1";
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(name.constData(), &db, flags, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, busyTimeoutMs);
  return db;
}

// Where the folder or the file cannot be written, WAL's shared memory cannot
// be had: the file alone is read then, which is what it holds, since nobody
// can be writing to it either.
TConnected ConnectReader(const QString& file, int busyTimeoutMs) {
  for (TConnection mode : {TConnection::ReadWrite, TConnection::ReadOnly, TConnection::Immutable}) {
    sqlite3* db = Connect(file, mode, busyTimeoutMs);
    if (!db) continue;
    int rc = SQLITE_OK;
    SchemaOf(db, &rc);
    const TRegFailure failure = FailureOf(rc);
    if (failure == TRegFailure::None) return {db, failure};
    sqlite3_close(db);
    if (failure != TRegFailure::ReadOnly) return {nullptr, failure};
  }
  return {nullptr, TRegFailure::Unavailable};
}

}  // namespace registry

#pragma once
#include <QString>

#include "registry/Registry.h"

struct sqlite3;

// The kinds of connection the registry makes to a store file, and what each
// may do to it.
namespace registry {

enum class TConnection {
  ReadWrite,        // may roll back, recover and checkpoint: only for our own store
  ReadWriteCreate,  // the same, creating the file
  ReadOnly,         // reads through the store's locks and its WAL; may add its -shm
  Immutable,        // reads the file alone, with no lock and no file beside it
};

// A connection of that kind, or nullptr when SQLite gives none.
sqlite3* Connect(const QString& file, TConnection mode, int busyTimeoutMs);

struct TConnected {
  sqlite3* Db = nullptr;
  TRegFailure Failure = TRegFailure::None;
};

// A reader of our own store, proved already, through the first kind of
// connection that can read it where it stands.
TConnected ConnectReader(const QString& file, int busyTimeoutMs);

}  // namespace registry

#include "registry/Open.h"

#include <sqlite3.h>
#include <string>

#include "registry/Creation.h"
#include "registry/Header.h"
#include "registry/Proof.h"
#include "registry/Sidecars.h"
#include "registry/Statement.h"

namespace registry {

TConnected ConnectStore(const QString& file, bool writable, bool canCreate, int busyTimeoutMs) {
  // Before any connection: SQLite would replay, reset or delete it.
  if (ForeignSidecar(file)) return {nullptr, TRegFailure::Foreign};
  const THeader header = ReadHeader(file);
  switch (header) {
    case THeader::Unreadable: return {nullptr, TRegFailure::Unavailable};
    case THeader::NotDatabase:
    case THeader::TooLarge:
    case THeader::Foreign: return {nullptr, TRegFailure::Damaged};
    case THeader::Empty:
    case THeader::Unmarked:
      if (header == THeader::Empty && !HasSidecar(file, "-wal")) {
        if (!canCreate) return {nullptr, TRegFailure::NoKey};
        return CreateAndConnect(file, busyTimeoutMs);
      }
      switch (ReadContent(file, busyTimeoutMs)) {
        case TContent::Busy: return {nullptr, TRegFailure::Busy};
        case TContent::Foreign: return {nullptr, TRegFailure::Damaged};
        case TContent::Ours: break;
        case TContent::Empty:
          if (!canCreate) return {nullptr, TRegFailure::NoKey};
          return CreateAndConnect(file, busyTimeoutMs);
      }
      break;
    case THeader::Missing:
      if (!canCreate) return {nullptr, TRegFailure::NoKey};
      if (const TRegFailure failure = CreateInPlaceOfNothing(file, busyTimeoutMs); failure != TRegFailure::None)
        return {nullptr, failure};
      break;
    case THeader::Ours: break;
  }
  // Proved before any connection that could change the file is made; the
  // registry object proves it once more in the transaction it then uses.
  if (const TRegFailure failure = CheckOurFile(file, busyTimeoutMs); failure != TRegFailure::None)
    return {nullptr, failure};
  if (!writable) return ConnectReader(file, busyTimeoutMs);
  sqlite3* db = Connect(file, TConnection::ReadWrite, busyTimeoutMs);
  // SQLite falls back on reading a file it may not write.
  if (!db || sqlite3_db_readonly(db, "main") == 1) {
    sqlite3_close(db);
    return {nullptr, TRegFailure::ReadOnly};
  }
  // Readers never hold up a commit in WAL mode, so a commit cannot time out;
  // FULL makes every commit durable before the operation returns.
  Exec(db, "PRAGMA journal_mode = WAL");
  Exec(db, "PRAGMA synchronous = FULL");
  // A log that grew while another copy read is cut back at its next checkpoint.
  Exec(db, ("PRAGMA journal_size_limit = " + std::to_string(kMaxStoreBytes)).c_str());
  return {db, TRegFailure::None};
}

}  // namespace registry

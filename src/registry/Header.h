#pragma once
#include <QString>

// What stands at the store's place, told from the file system and the first
// page alone, without SQLite, so that nothing is rolled back, checkpointed or
// created on the way.
namespace registry {

enum class THeader {
  Missing,
  Empty,
  NotDatabase,
  Ours,
  Foreign,
  Unmarked,
  Unreadable,
  TooLarge,  // the file or its WAL is beyond what a store of ours can hold
};

THeader ReadHeader(const QString& file);

// Whether a file with the store's name and the suffix ("-wal", "-journal")
// stands beside it, of whatever kind.
bool HasSidecar(const QString& file, const char* suffix);

}  // namespace registry

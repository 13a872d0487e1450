#pragma once
#include <QString>

#include "registry/Registry.h"

struct sqlite3;

// The proof that a store can be used: its size, its version, its layout to
// the last column, SQLite's full integrity check of every page, index and
// constraint, and every statement. It is made at each opening, on the file as
// it is then; nothing is kept from an earlier proof, since a file can change
// without its times showing it (a write through a shared mapping, say).
namespace registry {

// The most the store may take, in its file and in its pages. The game's own
// data is a fixed set of 5 keys and 32 short values, four 4 KiB pages in
// all, and it never deletes, so its store does not grow with use. The bound
// is eight times that, room for what other programs may leave beside it,
// and low enough that the proof of a store at the bound stays near a
// millisecond an opening. A larger file is refused from its size alone, unread.
inline constexpr qint64 kMaxStoreBytes = qint64(128) << 10;
// A WAL beside it restarts after every checkpoint; SQLite checkpoints at 1,000
// pages (about 4 MiB), so twice that is more than a log of ours can hold.
inline constexpr qint64 kMaxLogBytes = qint64(8) << 20;

// Proves the database of the transaction that is open on db.
TRegFailure ProveInTransaction(sqlite3* db);

// Proves the open database in a transaction of its own.
TRegFailure CheckHealth(sqlite3* db);

// Proves the file at its place without changing it or adding anything
// beside it, before any connection that could change it is made.
TRegFailure CheckOurFile(const QString& file, int busyTimeoutMs);

}  // namespace registry

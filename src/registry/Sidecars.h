#pragma once
#include <QString>
#include <optional>

// The files SQLite keeps beside a store (its write-ahead log "-wal", the log's
// index "-shm", a rollback journal "-journal"), told from files of the same
// names that are not this store's. SQLite replays, resets, truncates or
// deletes whatever stands at those names once a connection may write, so
// a file that is not the store's own must stop the store before then.
namespace registry {

// The first file beside the store that is not of the kind SQLite's file
// formats describe for that name, or nothing when each is absent or is one:
// a regular file (never a link, a FIFO or a device), a log that is empty or
// whose header is a valid WAL header for the store's page size, an index no
// larger than a log within its bound needs (its contents are rebuilt from
// the log by the first connection, so only its size tells), and a
// journal that is empty or starts with the journal's magic number (or a
// zeroed header, as SQLite leaves one it has finished with).
std::optional<QString> ForeignSidecar(const QString& file);

}  // namespace registry

#pragma once
#include <QString>

#include "registry/Registry.h"

struct sqlite3;

// The proof that a store can be used: its version, its layout to the last
// column, its pages and every statement.
namespace registry {

// Proves the open database, reading in one snapshot.
TRegFailure CheckHealth(sqlite3* db);

// Proves the file at its place without changing it or adding anything
// beside it.
TRegFailure CheckOurFile(const QString& file, int busyTimeoutMs);

// CheckOurFile, unless this file was proved before and is unchanged since.
TRegFailure CheckOurFileOnce(const QString& file, int busyTimeoutMs);

}  // namespace registry

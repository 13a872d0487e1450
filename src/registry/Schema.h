#pragma once
#include <QStringList>

struct sqlite3;

// The store's layout: what marks a database as ours, its tables, and every
// statement a registry object runs on them.
namespace registry {

// Marks a database file as this store. A file without it is somebody else's
// (or damaged) and is never written to.
inline constexpr int kApplicationId = 0x5175696E;
inline constexpr int kSchemaVersion = 1;

inline constexpr const char* kSchema =
    "CREATE TABLE reg_keys("
    "  id INTEGER PRIMARY KEY,"
    "  path TEXT NOT NULL UNIQUE COLLATE NOCASE);"
    "CREATE TABLE reg_values("
    "  key_id INTEGER NOT NULL REFERENCES reg_keys(id),"
    "  name TEXT NOT NULL COLLATE NOCASE,"
    "  type INTEGER NOT NULL,"
    "  data BLOB NOT NULL,"
    "  PRIMARY KEY(key_id, name)) WITHOUT ROWID;";

// Every statement the registry object runs; a store in which any of them does
// not prepare cannot be used, whatever its header says.
inline constexpr const char* kFindKey = "SELECT id FROM reg_keys WHERE path = ?1";
inline constexpr const char* kCreateKey = "INSERT OR IGNORE INTO reg_keys(path) VALUES(?1)";
inline constexpr const char* kReadValue = "SELECT type, data FROM reg_values WHERE key_id = ?1 AND name = ?2";
inline constexpr const char* kWriteValue =
    "INSERT OR REPLACE INTO reg_values(key_id, name, type, data) VALUES(?1, ?2, ?3, ?4)";
inline constexpr const char* kStatements[] = {kFindKey, kCreateKey, kReadValue, kWriteValue};

// The open database's tables, columns and indexes, one line each; *rc is
// SQLITE_OK or the code of the read that failed.
QStringList SchemaOf(sqlite3* db, int* rc);

// The same for the layout above, taken from the layout itself rather than
// written down twice.
const QStringList& ExpectedSchema();

}  // namespace registry

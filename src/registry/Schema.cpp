/*
 * Turns a database's layout into a sorted list of text lines, so that two layouts compare as plain
 * lists; the expected one is read back from kSchema run in a temporary in-memory database.
 */
#include "registry/Schema.h"

#include <sqlite3.h>

#include "registry/Statement.h"

namespace registry {

QStringList SchemaOf(sqlite3* db, int* rc) {
  QStringList objects;
  // An index SQLite makes by itself for UNIQUE has a NULL sql.
  TStatement query(db, "SELECT type, name, tbl_name, ifnull(sql, '') FROM sqlite_schema ORDER BY type, name");
  int step;
  while ((step = query.Step()) == SQLITE_ROW)
    objects << query.Text(0) + '|' + query.Text(1) + '|' + query.Text(2) + '|' + query.Text(3);
  *rc = step == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db);
  return objects;
}

const QStringList& ExpectedSchema() {
  static const QStringList schema = [] {
    sqlite3* db = nullptr;
    QStringList objects;
    int rc = SQLITE_ERROR;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK && Exec(db, kSchema))
      objects = SchemaOf(db, &rc);
    // A failed open can still leave a handle to close.
    sqlite3_close(db);
    return objects;
  }();
  return schema;
}

}  // namespace registry

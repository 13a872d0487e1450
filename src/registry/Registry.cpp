#include "registry/Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <pwd.h>
#include <vector>
#include <QtEndian>
#include <QUrl>
#include <cerrno>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Files.h"

namespace registry {
namespace {

// Marks a database file as this store. A file without it is somebody else's
// (or damaged) and is never written to.
constexpr int kApplicationId = 0x5175696E;
constexpr int kSchemaVersion = 1;
// Long enough for another copy of the game to finish its write, short enough
// that a stuck one does not freeze this one for long.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kSchema =
    "CREATE TABLE reg_keys("
    "  id INTEGER PRIMARY KEY,"
    "  path TEXT NOT NULL UNIQUE COLLATE NOCASE);"
    "CREATE TABLE reg_values("
    "  key_id INTEGER NOT NULL REFERENCES reg_keys(id),"
    "  name TEXT NOT NULL COLLATE NOCASE,"
    "  type INTEGER NOT NULL,"
    "  data BLOB NOT NULL,"
    "  PRIMARY KEY(key_id, name)) WITHOUT ROWID;";

std::function<bool(const QString&)>& ReadFaultHook() {
  static std::function<bool(const QString&)> hook;
  return hook;
}

std::function<bool(const QString&)>& FaultHook() {
  static std::function<bool(const QString&)> hook;
  return hook;
}

ERegistryException SetDataFailed(const QString& name) {
  return ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(name));
}

ERegistryException GetDataFailed(const QString& name) {
  return ERegistryException(QStringLiteral("Failed to get data for '%1'").arg(name));
}

ERegistryException InvalidDataType(const QString& name) {
  return ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(name));
}

class TStatement {
 public:
  TStatement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &FStmt, nullptr) != SQLITE_OK) {
      sqlite3_finalize(FStmt);
      FStmt = nullptr;
    }
  }
  ~TStatement() { sqlite3_finalize(FStmt); }
  TStatement(const TStatement&) = delete;
  TStatement& operator=(const TStatement&) = delete;

  TStatement& Bind(int index, const QString& text) {
    sqlite3_bind_text16(FStmt, index, text.utf16(), static_cast<int>(text.size() * 2), SQLITE_TRANSIENT);
    return *this;
  }
  TStatement& Bind(int index, qint64 number) {
    sqlite3_bind_int64(FStmt, index, number);
    return *this;
  }
  TStatement& Bind(int index, const QByteArray& bytes) {
    // A non-null pointer keeps empty data a zero-length blob rather than NULL.
    sqlite3_bind_blob(FStmt, index, bytes.isEmpty() ? "" : bytes.constData(), static_cast<int>(bytes.size()),
                      SQLITE_TRANSIENT);
    return *this;
  }
  // SQLITE_ROW, SQLITE_DONE or an error code; a statement that did not
  // prepare answers SQLITE_ERROR.
  int Step() { return FStmt ? sqlite3_step(FStmt) : SQLITE_ERROR; }
  qint64 Int(int column) const { return sqlite3_column_int64(FStmt, column); }
  bool IsInt(int column) const { return sqlite3_column_type(FStmt, column) == SQLITE_INTEGER; }
  QString Text(int column) const {
    const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(FStmt, column));
    return QString::fromUtf16(text, sqlite3_column_bytes16(FStmt, column) / 2);
  }
  QByteArray Blob(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(FStmt, column));
    return QByteArray(bytes, sqlite3_column_bytes(FStmt, column));
  }

 private:
  sqlite3_stmt* FStmt = nullptr;
};

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::optional<qint64> QueryInt(sqlite3* db, const char* sql) {
  TStatement query(db, sql);
  if (query.Step() != SQLITE_ROW) return std::nullopt;
  return query.Int(0);
}

// Every statement the registry object runs; a store in which any of them does
// not prepare cannot be used, whatever its header says.
constexpr const char* kFindKey = "SELECT id FROM reg_keys WHERE path = ?1";
constexpr const char* kCreateKey = "INSERT OR IGNORE INTO reg_keys(path) VALUES(?1)";
constexpr const char* kReadValue = "SELECT type, data FROM reg_values WHERE key_id = ?1 AND name = ?2";
constexpr const char* kWriteValue = "INSERT OR REPLACE INTO reg_values(key_id, name, type, data) VALUES(?1, ?2, ?3, ?4)";
constexpr const char* kStatements[] = {kFindKey, kCreateKey, kReadValue, kWriteValue};

constexpr const char* kSchemaObjects = "SELECT type, name, tbl_name, ifnull(sql, '') FROM sqlite_schema ORDER BY type, name";

TRegFailure FailureOf(int rc) {
  switch (rc & 0xFF) {
    case SQLITE_OK: return TRegFailure::None;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return TRegFailure::Busy;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN: return TRegFailure::ReadOnly;
    default: return TRegFailure::Damaged;
  }
}

QStringList SchemaOf(sqlite3* db, int* rc) {
  QStringList objects;
  TStatement query(db, kSchemaObjects);
  int step;
  while ((step = query.Step()) == SQLITE_ROW)
    objects << query.Text(0) + '|' + query.Text(1) + '|' + query.Text(2) + '|' + query.Text(3);
  *rc = step == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db);
  return objects;
}

// The tables, their columns and indexes exactly as this program lays them
// out, taken from the layout itself rather than written down twice.
const QStringList& ExpectedSchema() {
  static const QStringList schema = [] {
    sqlite3* db = nullptr;
    QStringList objects;
    int rc = SQLITE_ERROR;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK && Exec(db, kSchema))
      objects = SchemaOf(db, &rc);
    sqlite3_close(db);
    return objects;
  }();
  return schema;
}

// Proves that the open store can be used: its version, its layout to the
// last column, its pages and every statement. Reads in one snapshot.
TRegFailure CheckHealth(sqlite3* db) {
  if (!Exec(db, "BEGIN")) return FailureOf(sqlite3_extended_errcode(db));
  TRegFailure failure = TRegFailure::None;
  int rc = SQLITE_OK;
  const QStringList schema = SchemaOf(db, &rc);
  if (rc != SQLITE_OK) {
    failure = FailureOf(rc);
  } else if (schema != ExpectedSchema() || QueryInt(db, "PRAGMA user_version") != kSchemaVersion) {
    failure = TRegFailure::Damaged;
  } else {
    TStatement check(db, "PRAGMA quick_check");
    const int step = check.Step();
    if (step != SQLITE_ROW) failure = FailureOf(sqlite3_extended_errcode(db));
    else if (check.Text(0) != QLatin1String("ok")) failure = TRegFailure::Damaged;
    for (const char* sql : kStatements) {
      sqlite3_stmt* statement = nullptr;
      if (failure == TRegFailure::None && sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        failure = TRegFailure::Damaged;
      sqlite3_finalize(statement);
    }
  }
  Exec(db, "COMMIT");
  return failure;
}

QString Sidecar(const QString& file, const char* suffix) { return file + QLatin1String(suffix); }
bool HasSidecar(const QString& file, const char* suffix) {
  struct stat info {};
  return ::lstat(QFile::encodeName(Sidecar(file, suffix)).constData(), &info) == 0;
}

enum class TConnection {
  ReadWrite,        // may roll back, recover and checkpoint: only for our own store
  ReadWriteCreate,  // the same, creating the file
  ReadOnly,         // reads through the store's locks and its WAL; may add its -shm
  Immutable,        // reads the file alone, with no lock and no file beside it
};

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

struct TConnected {
  sqlite3* Db = nullptr;
  TRegFailure Failure = TRegFailure::None;
};

// A reader of our own store. Where the folder or the file cannot be written,
// WAL's shared memory cannot be had: the file alone is read then, which is
// what it holds, since nobody can be writing to it either.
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

// CheckHealth through a connection of the given kind; Damaged when there is none.
TRegFailure CheckThrough(const QString& file, TConnection mode, int busyTimeoutMs) {
  sqlite3* db = Connect(file, mode, busyTimeoutMs);
  if (!db) return TRegFailure::Damaged;
  const TRegFailure failure = CheckHealth(db);
  sqlite3_close(db);
  return failure;
}

// A file the header calls ours is proved before anything may change it. With
// no WAL beside it nobody has it open, so the file alone is read, which adds
// nothing to the folder; a second look tells a real fault from another copy
// of the game that opened and folded its WAL in during the first.
TRegFailure CheckOurFile(const QString& file, int busyTimeoutMs) {
  for (int look = 0; look < 2; ++look) {
    TRegFailure failure;
    if (!HasSidecar(file, "-wal") && !HasSidecar(file, "-journal")) {
      failure = CheckThrough(file, TConnection::Immutable, busyTimeoutMs);
    } else {
      // A hot journal is not rolled back here: the reader refuses it.
      failure = CheckThrough(file, TConnection::ReadOnly, busyTimeoutMs);
      if (failure == TRegFailure::ReadOnly) failure = CheckThrough(file, TConnection::Immutable, busyTimeoutMs);
    }
    if (failure != TRegFailure::Damaged) return failure;
  }
  return TRegFailure::Damaged;
}

// A proof stands on the file as it was proved: the same file, unchanged,
// with no log or journal beside it that could hold what is not in it yet.
// Any write to the file moves its change time, which no program can set
// back, so a file that still answers to the proof holds what was proved.
// The game opens the store three times on its way to the first dialog; the
// proof is made once.
struct TProof {
  QString File;
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  timespec Modified{};
  timespec Changed{};
};

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool operator==(const TProof& a, const TProof& b) {
  return a.File == b.File && a.Device == b.Device && a.Inode == b.Inode && a.Size == b.Size &&
         SameTime(a.Modified, b.Modified) && SameTime(a.Changed, b.Changed);
}

std::optional<TProof> ProofOf(const QString& file) {
  struct stat info {};
  if (::lstat(QFile::encodeName(file).constData(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  if (HasSidecar(file, "-wal") || HasSidecar(file, "-journal")) return std::nullopt;
  return TProof{file, info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

std::mutex gProofMutex;
std::optional<TProof> gProof;

bool StillProved(const QString& file) {
  const std::optional<TProof> now = ProofOf(file);
  const std::lock_guard<std::mutex> lock(gProofMutex);
  return now && gProof && *now == *gProof;
}

// Proves the file unless it is the one proved before, unchanged.
TRegFailure CheckOurFileOnce(const QString& file, int busyTimeoutMs) {
  if (StillProved(file)) return TRegFailure::None;
  const std::optional<TProof> before = ProofOf(file);
  const TRegFailure failure = CheckOurFile(file, busyTimeoutMs);
  const std::optional<TProof> after = ProofOf(file);
  const std::lock_guard<std::mutex> lock(gProofMutex);
  // Another copy of the game that wrote during the check leaves nothing proved.
  if (failure == TRegFailure::None && before && after && *before == *after) gProof = after;
  else gProof.reset();
  return failure;
}

// What the first page says about a file, read without SQLite, so that
// nothing is rolled back, checkpointed or created on the way.
enum class THeader { Missing, Empty, NotDatabase, Ours, Foreign, Unmarked, Unreadable };

THeader ReadHeader(const QString& file) {
  struct stat info {};
  if (::stat(QFile::encodeName(file).constData(), &info) != 0) return errno == ENOENT ? THeader::Missing : THeader::Unreadable;
  if (!S_ISREG(info.st_mode)) return THeader::NotDatabase;
  const std::optional<QByteArray> start = platform::ReadRegularFileStart(file, 100);
  if (!start) return THeader::Unreadable;
  if (start->isEmpty()) return THeader::Empty;
  if (start->size() < 100 || !start->startsWith(QByteArray("SQLite format 3\0", 16))) return THeader::NotDatabase;
  const qint32 appId = qFromBigEndian<qint32>(start->constData() + 68);
  if (appId == kApplicationId) return THeader::Ours;
  return appId == 0 ? THeader::Unmarked : THeader::Foreign;
}

// An unmarked database that holds nothing may become the store; one that
// holds anything is somebody else's. With a WAL beside it, the file alone
// does not tell: another copy of the game may be laying the store out in the
// log right now. The log is then read through a reader that recovers
// nothing into the file and writes neither it nor the log.
enum class TContent { Empty, Ours, Foreign, Busy };

TContent ReadContent(const QString& file, int busyTimeoutMs) {
  const bool logged = HasSidecar(file, "-wal");
  if (HasSidecar(file, "-journal")) return TContent::Foreign;  // a reader could only refuse it
  sqlite3* db = Connect(file, logged ? TConnection::ReadOnly : TConnection::Immutable, busyTimeoutMs);
  if (!db) return TContent::Foreign;
  TContent content = TContent::Foreign;
  if (Exec(db, "BEGIN")) {
    const auto appId = QueryInt(db, "PRAGMA application_id");
    const auto tables = QueryInt(db, "SELECT count(*) FROM sqlite_schema");
    if (FailureOf(sqlite3_extended_errcode(db)) == TRegFailure::Busy) content = TContent::Busy;
    else if (appId == kApplicationId) content = TContent::Ours;
    else if (appId == 0 && tables == 0) content = TContent::Empty;
    Exec(db, "COMMIT");
  }
  sqlite3_close(db);
  return content;
}

// Two copies of the game may start on a fresh profile together: the write
// lock decides which one lays out the store, the other finds it done. The
// store is in WAL mode from its first write, so a copy killed while laying it
// out leaves an empty file and a log that the next one recovers or drops.
TRegFailure CreateStore(sqlite3* db) {
  Exec(db, "PRAGMA journal_mode = WAL");
  if (!Exec(db, "BEGIN IMMEDIATE")) return FailureOf(sqlite3_extended_errcode(db));
  const auto appId = QueryInt(db, "PRAGMA application_id");
  const auto tables = QueryInt(db, "SELECT count(*) FROM sqlite_schema");
  if (appId == kApplicationId) return Exec(db, "COMMIT") ? TRegFailure::None : TRegFailure::Busy;
  const bool fresh = appId == 0 && tables == 0;
  const bool created = fresh && Exec(db, kSchema) &&
                       Exec(db, ("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str()) &&
                       Exec(db, ("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str()) &&
                       Exec(db, "COMMIT");
  if (created) return TRegFailure::None;
  const TRegFailure failure = fresh ? FailureOf(sqlite3_extended_errcode(db)) : TRegFailure::Damaged;
  Exec(db, "ROLLBACK");
  return failure == TRegFailure::None ? TRegFailure::Damaged : failure;
}

bool FolderWritable(const QString& file) {
  return ::access(QFile::encodeName(QFileInfo(file).path()).constData(), W_OK) == 0;
}

// Lays a new store out in the empty or missing file, and proves it.
TConnected CreateAndConnect(const QString& file, int busyTimeoutMs) {
  if (!QDir().mkpath(QFileInfo(file).path())) return {nullptr, TRegFailure::Unavailable};
  sqlite3* db = Connect(file, TConnection::ReadWriteCreate, busyTimeoutMs);
  if (!db || sqlite3_db_readonly(db, "main") == 1) {
    sqlite3_close(db);
    return {nullptr, FolderWritable(file) ? TRegFailure::Unavailable : TRegFailure::ReadOnly};
  }
  TRegFailure failure = CreateStore(db);
  if (failure == TRegFailure::None) failure = CheckHealth(db);
  if (failure != TRegFailure::None) {
    sqlite3_close(db);
    return {nullptr, failure};
  }
  return {db, failure};
}

// A new store is laid out under a name of its own and then linked into
// place, which fails if the place was taken meanwhile: another copy that
// looks at the store's name finds nothing, or a whole store of ours, never
// one half laid out. Whoever loses the race uses the winner's store.
TRegFailure CreateInPlaceOfNothing(const QString& file, int busyTimeoutMs) {
  const QString draft = file + QStringLiteral(".new-") + QString::number(getpid());
  const QByteArray draftName = QFile::encodeName(draft);
  ::unlink(draftName.constData());  // left by a copy with this number that was killed
  const TConnected created = CreateAndConnect(draft, busyTimeoutMs);
  // The last connection folds the log into the file and removes it.
  sqlite3_close(created.Db);
  TRegFailure failure = created.Failure;
  if (failure == TRegFailure::None && ::link(draftName.constData(), QFile::encodeName(file).constData()) != 0 &&
      errno != EEXIST)
    failure = TRegFailure::Unavailable;
  ::unlink(draftName.constData());
  return failure;
}

// Opens a connection to the store, or says why there is none. Only our own
// store, proved healthy, or a new one is ever opened so that it can change.
TConnected ConnectStore(const QString& file, bool writable, bool canCreate, int busyTimeoutMs) {
  const THeader header = ReadHeader(file);
  switch (header) {
    case THeader::Unreadable: return {nullptr, TRegFailure::Unavailable};
    case THeader::NotDatabase:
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
  if (const TRegFailure failure = CheckOurFileOnce(file, busyTimeoutMs); failure != TRegFailure::None)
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
  return {db, TRegFailure::None};
}

QString CanonicalKey(const QString& key) { return key.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join('\\'); }

// A key that is not there answers nothing with *rc SQLITE_OK; a failed read
// leaves its code in *rc.
std::optional<qint64> FindKey(sqlite3* db, const QString& path, int* rc) {
  TStatement find(db, kFindKey);
  find.Bind(1, path);
  const int step = find.Step();
  *rc = step == SQLITE_ROW || step == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db);
  if (step != SQLITE_ROW) return std::nullopt;
  return find.Int(0);
}

bool CreateKey(sqlite3* db, const QString& path) {
  const QStringList parts = path.split(QLatin1Char('\\'));
  for (qsizetype depth = 1; depth <= parts.size(); ++depth) {
    TStatement insert(db, kCreateKey);
    insert.Bind(1, parts.first(depth).join('\\'));
    if (insert.Step() != SQLITE_DONE) return false;
  }
  return true;
}

QByteArray EncodeString(const QString& value) {
  QByteArray data((value.size() + 1) * 2, '\0');  // the terminating null stays zero
  for (qsizetype i = 0; i < value.size(); ++i) qToLittleEndian<quint16>(value[i].unicode(), data.data() + 2 * i);
  return data;
}

QString DecodeString(const QByteArray& data) {
  QString text(data.size() / 2, Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i) text[i] = QChar(qFromLittleEndian<quint16>(data.constData() + 2 * i));
  // Only the terminator goes: a null inside the text is part of the text.
  if (text.endsWith(QChar(u'\0'))) text.chop(1);
  return text;
}

}  // namespace

ERegistryException::ERegistryException(const QString& message) : FMessage(message), FUtf8(message.toUtf8()) {}

struct TRegistry::TSession {
  sqlite3* Db = nullptr;
  qint64 KeyId = 0;
  QString Key;
  bool Writable = false;
  bool Wrote = false;

  TSession() = default;
  TSession(const TSession&) = delete;
  TSession& operator=(const TSession&) = delete;
  ~TSession() {
    if (!Db) return;
    if (!sqlite3_get_autocommit(Db)) Exec(Db, "ROLLBACK");
    sqlite3_close(Db);
  }
};

TRegistry::TRegistry(REGSAM Access) : FAccess(Access), FBusyTimeoutMs(kBusyTimeoutMs) {}

TRegistry::~TRegistry() { CloseQuietly(); }

bool TRegistry::OpenKey(const QString& Key, bool CanCreate) {
  const bool writable = (FAccess & KEY_ALL_ACCESS) == KEY_ALL_ACCESS;
  return Open(Key, writable, CanCreate && writable);
}

bool TRegistry::OpenKeyReadOnly(const QString& Key) { return Open(Key, false, false); }

bool TRegistry::Open(const QString& Key, bool Writable, bool CanCreate) {
  CloseQuietly();
  FFailure = TRegFailure::NoKey;
  if (RootKey != HKEY_CURRENT_USER) return false;
  const QString file = RegistryFilePath();
  if (file.isEmpty()) {
    FFailure = TRegFailure::Unavailable;
    return false;
  }

  auto session = std::make_unique<TSession>();
  const TConnected connected = ConnectStore(file, Writable, CanCreate, FBusyTimeoutMs);
  session->Db = connected.Db;
  if (!session->Db) {
    FFailure = connected.Failure;
    return false;
  }
  // With full access the write lock is taken before the first read, so what
  // this object reads cannot change under it before it writes back.
  if (!Exec(session->Db, Writable ? "BEGIN IMMEDIATE" : "BEGIN")) {
    FFailure = FailureOf(sqlite3_extended_errcode(session->Db));
    return false;
  }

  session->Key = CanonicalKey(Key);
  int rc = SQLITE_OK;
  auto id = FindKey(session->Db, session->Key, &rc);
  if (!id && rc == SQLITE_OK && CanCreate && CreateKey(session->Db, session->Key))
    id = FindKey(session->Db, session->Key, &rc);
  if (!id) {
    FFailure = rc == SQLITE_OK ? TRegFailure::NoKey : FailureOf(rc);
    return false;
  }
  session->KeyId = *id;
  session->Writable = Writable;
  FSession = std::move(session);
  FFailure = TRegFailure::None;
  return true;
}

void TRegistry::CloseKey() {
  if (!FSession) return;
  const std::unique_ptr<TSession> session = std::move(FSession);
  // SQLite rolls a transaction back by itself after some failures (a full
  // disk, say); what was written is then gone and must not pass as saved.
  const bool lost = sqlite3_get_autocommit(session->Db) != 0;
  if ((lost && session->Wrote) || (!lost && !Exec(session->Db, "COMMIT")))
    throw ERegistryException(QStringLiteral("Failed to save key '\\%1'").arg(session->Key));
}

void TRegistry::CloseQuietly() noexcept {
  try {
    CloseKey();
  } catch (const ERegistryException&) {
    // Freeing the object cannot report: whoever needs to know closes the key.
  }
}

std::optional<TRegValue> TRegistry::ReadRaw(const QString& Name) {
  if (!FSession) throw GetDataFailed(Name);
  if (const auto& hook = ReadFaultHook(); hook && hook(Name)) throw GetDataFailed(Name);
  TStatement read(FSession->Db, kReadValue);
  read.Bind(1, FSession->KeyId).Bind(2, Name);
  switch (read.Step()) {
    // A type that is not a number at all is no type the registry knows.
    case SQLITE_ROW: return TRegValue{read.IsInt(0) ? read.Int(0) : -1, read.Blob(1)};
    case SQLITE_DONE: return std::nullopt;
    default: throw GetDataFailed(Name);
  }
}

TRegDataType TRegistry::GetDataType(const QString& Name) {
  const auto value = ReadRaw(Name);
  if (!value) return rdUnknown;
  switch (value->Type) {
    case REG_SZ: return rdString;
    case REG_EXPAND_SZ: return rdExpandString;
    case REG_DWORD: return rdInteger;
    case REG_BINARY: return rdBinary;
    case REG_DWORD_BIG_ENDIAN: return rdIntegerBigEndian;
    case REG_QWORD: return rdInt64;
    default: return rdUnknown;
  }
}

int TRegistry::GetDataSize(const QString& Name) {
  const auto value = ReadRaw(Name);
  return value ? static_cast<int>(value->Data.size()) : -1;
}

QString TRegistry::ReadString(const QString& Name) {
  const auto value = ReadRaw(Name);
  if (!value) return QString();
  if (value->Type != REG_SZ && value->Type != REG_EXPAND_SZ) throw InvalidDataType(Name);
  return DecodeString(value->Data);
}

int TRegistry::ReadInteger(const QString& Name) {
  const auto value = ReadRaw(Name);
  if (!value || value->Type != REG_DWORD || value->Data.size() != 4) throw InvalidDataType(Name);
  return qFromLittleEndian<qint32>(value->Data.constData());
}

void TRegistry::WriteString(const QString& Name, const QString& Value) { WriteRaw(Name, REG_SZ, EncodeString(Value)); }

void TRegistry::WriteInteger(const QString& Name, int Value) {
  QByteArray data(4, '\0');
  qToLittleEndian<qint32>(Value, data.data());
  WriteRaw(Name, REG_DWORD, data);
}

void TRegistry::WriteRaw(const QString& Name, std::uint32_t Type, const QByteArray& Data) {
  if (!FSession || !FSession->Writable) throw SetDataFailed(Name);
  if (const auto& hook = FaultHook(); hook && hook(Name)) throw SetDataFailed(Name);
  FSession->Wrote = true;
  TStatement write(FSession->Db, kWriteValue);
  write.Bind(1, FSession->KeyId).Bind(2, Name).Bind(3, static_cast<qint64>(Type)).Bind(4, Data);
  if (write.Step() != SQLITE_DONE) throw SetDataFailed(Name);
}

namespace {

// HOME when it names a folder; otherwise the account's own, as the password
// database has it (a service or a cron job may run without HOME).
QString HomeFolder() {
  const QString home = qEnvironmentVariable("HOME");
  if (!home.isEmpty() && QDir::isAbsolutePath(home)) return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry {};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) return {};
  const QString folder = QFile::decodeName(found->pw_dir);
  return QDir::isAbsolutePath(folder) ? folder : QString();
}

}  // namespace

QString RegistryFilePath() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty() || QDir::isRelativePath(base)) {
    const QString home = HomeFolder();
    if (home.isEmpty()) return {};
    base = home + QStringLiteral("/.config");
  }
  // "/" as the home folder must not give "//.config".
  return QDir::cleanPath(base + QStringLiteral("/Korvel52/Quintaro/registry.sqlite3"));
}

void SetRegistryFaultHook(std::function<bool(const QString& ValueName)> hook) { FaultHook() = std::move(hook); }

void SetRegistryReadFaultHook(std::function<bool(const QString& ValueName)> hook) { ReadFaultHook() = std::move(hook); }

}  // namespace registry

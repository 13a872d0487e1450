#include "platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtEndian>
#include <sqlite3.h>

namespace platform {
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

enum class TStoreKind { Damaged, Fresh, Ours, Foreign };

// Looks only at the header and the schema, so identifying writes nothing.
TStoreKind Identify(sqlite3* db) {
  const auto appId = QueryInt(db, "PRAGMA application_id");
  if (!appId) return TStoreKind::Damaged;
  if (*appId == kApplicationId) return TStoreKind::Ours;
  if (*appId != 0) return TStoreKind::Foreign;
  const auto tables = QueryInt(db, "SELECT count(*) FROM sqlite_master");
  if (!tables) return TStoreKind::Damaged;
  return *tables == 0 ? TStoreKind::Fresh : TStoreKind::Foreign;
}

bool Healthy(sqlite3* db) {
  if (QueryInt(db, "PRAGMA user_version") != kSchemaVersion) return false;
  TStatement check(db, "PRAGMA quick_check");
  return check.Step() == SQLITE_ROW && check.Text(0) == QLatin1String("ok");
}

// Two copies of the game may start on a fresh profile together: the write
// lock decides which one lays out the store, the other finds it done.
bool CreateStore(sqlite3* db) {
  if (!Exec(db, "BEGIN IMMEDIATE")) return false;
  const TStoreKind kind = Identify(db);
  if (kind == TStoreKind::Ours) return Exec(db, "COMMIT");
  const bool created = kind == TStoreKind::Fresh && Exec(db, kSchema) &&
                       Exec(db, ("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str()) &&
                       Exec(db, ("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str()) &&
                       Exec(db, "COMMIT");
  if (!created) Exec(db, "ROLLBACK");
  return created;
}

// The header and the schema are read in one snapshot: between two separate
// reads another copy of the game may finish laying out a fresh store, and its
// tables without its header would pass for somebody else's file.
TStoreKind IdentifySnapshot(sqlite3* db) {
  if (!Exec(db, "BEGIN")) return TStoreKind::Damaged;
  const TStoreKind kind = Identify(db);
  Exec(db, "COMMIT");
  return kind;
}

bool PrepareStore(sqlite3* db, bool mayCreate, bool writable) {
  TStoreKind kind = IdentifySnapshot(db);
  if (kind == TStoreKind::Fresh && mayCreate && CreateStore(db)) kind = TStoreKind::Ours;
  if (kind != TStoreKind::Ours || !Healthy(db)) return false;
  if (writable) {
    // Readers never hold up a commit in WAL mode, so a commit cannot time out;
    // FULL makes every commit durable before the operation returns.
    Exec(db, "PRAGMA journal_mode = WAL");
    Exec(db, "PRAGMA synchronous = FULL");
  }
  return true;
}

sqlite3* OpenDatabase(const QString& file, bool create) {
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, flags, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  return db;
}

QString CanonicalKey(const QString& key) { return key.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join('\\'); }

std::optional<qint64> FindKey(sqlite3* db, const QString& path) {
  TStatement find(db, "SELECT id FROM reg_keys WHERE path = ?1");
  find.Bind(1, path);
  if (find.Step() != SQLITE_ROW) return std::nullopt;
  return find.Int(0);
}

bool CreateKey(sqlite3* db, const QString& path) {
  const QStringList parts = path.split(QLatin1Char('\\'));
  for (qsizetype depth = 1; depth <= parts.size(); ++depth) {
    TStatement insert(db, "INSERT OR IGNORE INTO reg_keys(path) VALUES(?1)");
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

TRegistry::TRegistry(REGSAM Access) : FAccess(Access) {}

TRegistry::~TRegistry() { CloseQuietly(); }

bool TRegistry::OpenKey(const QString& Key, bool CanCreate) {
  const bool writable = (FAccess & KEY_ALL_ACCESS) == KEY_ALL_ACCESS;
  return Open(Key, writable, CanCreate && writable);
}

bool TRegistry::OpenKeyReadOnly(const QString& Key) { return Open(Key, false, false); }

bool TRegistry::Open(const QString& Key, bool Writable, bool CanCreate) {
  CloseQuietly();
  if (RootKey != HKEY_CURRENT_USER) return false;
  const QString file = RegistryFilePath();
  // A file standing where the folder should be makes this fail: no store.
  if (CanCreate && !QDir().mkpath(QFileInfo(file).path())) return false;

  auto session = std::make_unique<TSession>();
  session->Db = OpenDatabase(file, CanCreate);
  if (!session->Db || !PrepareStore(session->Db, CanCreate, Writable)) return false;
  // With full access the write lock is taken before the first read, so what
  // this object reads cannot change under it before it writes back.
  if (!Exec(session->Db, Writable ? "BEGIN IMMEDIATE" : "BEGIN")) return false;

  session->Key = CanonicalKey(Key);
  auto id = FindKey(session->Db, session->Key);
  if (!id && CanCreate && CreateKey(session->Db, session->Key)) id = FindKey(session->Db, session->Key);
  if (!id) return false;
  session->KeyId = *id;
  session->Writable = Writable;
  FSession = std::move(session);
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
  TStatement read(FSession->Db, "SELECT type, data FROM reg_values WHERE key_id = ?1 AND name = ?2");
  read.Bind(1, FSession->KeyId).Bind(2, Name);
  switch (read.Step()) {
    case SQLITE_ROW: return TRegValue{static_cast<std::uint32_t>(read.Int(0)), read.Blob(1)};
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
  TStatement write(FSession->Db, "INSERT OR REPLACE INTO reg_values(key_id, name, type, data) VALUES(?1, ?2, ?3, ?4)");
  write.Bind(1, FSession->KeyId).Bind(2, Name).Bind(3, static_cast<qint64>(Type)).Bind(4, Data);
  if (write.Step() != SQLITE_DONE) throw SetDataFailed(Name);
}

QString RegistryFilePath() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
  return base + QStringLiteral("/Korvel52/Quintaro/registry.sqlite3");
}

void SetRegistryFaultHook(std::function<bool(const QString& ValueName)> hook) { FaultHook() = std::move(hook); }

}  // namespace platform

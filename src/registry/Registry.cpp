#include "registry/Registry.h"

#include <sqlite3.h>
#include <QStringList>
#include <QtEndian>

#include "registry/Location.h"
#include "registry/Open.h"
#include "registry/Proof.h"
#include "registry/Schema.h"
#include "registry/Statement.h"

namespace registry {
namespace {

// Long enough for another copy of the game to finish its write, short enough
// that a stuck one does not freeze this one for long.
constexpr int kBusyTimeoutMs = 2000;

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
  // The store as this transaction sees it is the one it reads and writes:
  // proved here, nothing can have changed it since but a program that
  // bypasses SQLite's locks.
  if (const TRegFailure failure = ProveInTransaction(session->Db); failure != TRegFailure::None) {
    // Closing must not fold the log into a file that has just been refused.
    sqlite3_db_config(session->Db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    FFailure = failure;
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

void SetRegistryFaultHook(std::function<bool(const QString& ValueName)> hook) { FaultHook() = std::move(hook); }

void SetRegistryReadFaultHook(std::function<bool(const QString& ValueName)> hook) { ReadFaultHook() = std::move(hook); }

}  // namespace registry

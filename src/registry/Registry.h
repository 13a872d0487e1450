#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "registry/Location.h"

// The per-user registry the game keeps its state in: keys addressed by
// absolute paths below HKEY_CURRENT_USER, typed values stored as raw bytes.
// It lives in one SQLite database per user, so that every operation of a
// registry object is one transaction: the values it wrote are on disk when
// its key closes, a killed process leaves them whole or absent, and a second
// copy of the game waits for the first instead of losing its writes.
namespace registry {

using HKEY = std::uintptr_t;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;

using REGSAM = std::uint32_t;
inline constexpr REGSAM KEY_READ = 0x20019u;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003Fu;

// The registry's own type codes, as they are stored.
enum RegType : std::uint32_t {
  REG_NONE = 0,
  REG_SZ = 1,
  REG_EXPAND_SZ = 2,
  REG_BINARY = 3,
  REG_DWORD = 4,  // little-endian
  REG_DWORD_BIG_ENDIAN = 5,
  REG_MULTI_SZ = 7,
  REG_QWORD = 11
};

enum TRegDataType {
  rdUnknown,  // a missing value, or a type without a kind of its own
  rdString,
  rdExpandString,
  rdInteger,  // REG_DWORD only
  rdBinary,
  rdIntegerBigEndian,
  rdInt64
};

class ERegistryException : public std::exception {
 public:
  explicit ERegistryException(const QString& message);
  const QString& Message() const { return FMessage; }
  const char* what() const noexcept override { return FUtf8.constData(); }

 private:
  QString FMessage;
  QByteArray FUtf8;
};

struct TRegValue {
  // Wider than the registry's codes: a code another program stored beyond
  // 32 bits must stay foreign, not wrap round to a type the game reads.
  std::int64_t Type = REG_NONE;
  QByteArray Data;
  bool operator==(const TRegValue&) const = default;
};

// Why the last OpenKey or OpenKeyReadOnly answered false.
enum class TRegFailure {
  None,
  NoKey,        // the store is fine, the key (or the whole store) is not there yet
  Busy,         // another process held the store for longer than the object waits
  ReadOnly,     // the store is readable but its file or folder cannot be written
  Damaged,      // the file is damaged or somebody else's: it is left exactly as it is
  Foreign,      // a file beside the store is not its own journal: both are left as they are
  Unavailable,  // no place for a store (no home folder, a file where the folder goes)
};

// One registry object per operation. Opening a key proves the store and
// starts a transaction on it (a write transaction with full access, so that a
// read-modify-write cannot interleave with another process); closing the key
// or freeing the object ends it. Keep no message box on screen while a key is
// open.
class TRegistry {
 public:
  explicit TRegistry(REGSAM Access = KEY_ALL_ACCESS);
  ~TRegistry();  // closes the key, keeping what was written
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  HKEY RootKey = HKEY_CURRENT_USER;

  // Opens Key, with CanCreate creating it and every missing key above it.
  // Answers false without raising when the store cannot be opened or created,
  // fails its proof or is not ours, or is held by another process for too long.
  bool OpenKey(const QString& Key, bool CanCreate);
  // Opens an existing key for reading; never creates the key or the store.
  bool OpenKeyReadOnly(const QString& Key);
  TRegFailure LastFailure() const { return FFailure; }
  // How long opening waits for another process that holds the store.
  void SetBusyTimeout(int Ms) { FBusyTimeoutMs = Ms; }

  // Commits what was written and closes the key; raises ERegistryException
  // when the writes could not be saved (they are then all absent).
  void CloseKey();

  TRegDataType GetDataType(const QString& Name);
  // Size of the value's data in bytes, or -1 when there is no such value.
  int GetDataSize(const QString& Name);
  QString ReadString(const QString& Name);                      // REG_SZ or REG_EXPAND_SZ, as stored
  int ReadInteger(const QString& Name);                         // a 4-byte REG_DWORD
  void WriteString(const QString& Name, const QString& Value);  // as REG_SZ
  void WriteInteger(const QString& Name, int Value);            // as REG_DWORD

  // Values of any type, byte for byte: what foreign programs leave behind.
  void WriteRaw(const QString& Name, std::uint32_t Type, const QByteArray& Data);
  std::optional<TRegValue> ReadRaw(const QString& Name);

 private:
  bool Open(const QString& Key, bool Writable, bool CanCreate);
  void CloseQuietly() noexcept;

  REGSAM FAccess;
  TRegFailure FFailure = TRegFailure::None;
  int FBusyTimeoutMs;
  struct TSession;
  std::unique_ptr<TSession> FSession;
};

// Test seam: while set, a write of a value for which the hook answers true
// fails as the registry's would. nullptr clears it.
void SetRegistryFaultHook(std::function<bool(const QString& ValueName)> hook);
// The same for reads: a read of such a value fails as a failing disk's would.
void SetRegistryReadFaultHook(std::function<bool(const QString& ValueName)> hook);

}  // namespace registry

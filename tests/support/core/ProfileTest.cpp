/*
 * Gives each store test its own configuration folder and byte-exact access to what is stored
 * there. SetUp redirects XDG_CONFIG_HOME, so it has to run before a test touches the store. Put
 * and Get go through the registry classes, while StoreIsFree and the file helpers go round them to
 * SQLite and the disk.
 */
#include "support/core/ProfileTest.h"

#include <sqlite3.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstdlib>

// The low byte goes first whatever the host's byte order: "A" gives 41 00 00 00, and an empty text
// just the two closing zeros.
QByteArray Sz(const QString& text) {
  QByteArray data;
  for (QChar unit : text) {
    data.append(static_cast<char>(unit.unicode() & 0xFF));
    data.append(static_cast<char>(unit.unicode() >> 8));
  }
  return data.append(2, '\0');
}

QByteArray Dword(qint32 value) {
  QByteArray data(4, '\0');
  qToLittleEndian(value, data.data());
  return data;
}

void ProfileTest::SetUp() {
  FProfile = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(FProfile->isValid());
  setenv("XDG_CONFIG_HOME", FProfile->path().toLocal8Bit().constData(), 1);
}

// Fault hooks a test left set would otherwise reach into the next one.
void ProfileTest::TearDown() {
  registry::SetRegistryFaultHook(nullptr);
  registry::SetRegistryReadFaultHook(nullptr);
  FProfile.reset();
}

void ProfileTest::Put(const QString& key, const std::vector<RawWrite>& values) {
  registry::TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(key, true));
  for (const RawWrite& v : values) registry.WriteRaw(v.name, v.type, v.data);
  registry.CloseKey();
}

std::optional<registry::TRegValue> ProfileTest::Get(const QString& key, const QString& name) {
  registry::TRegistry registry(registry::KEY_READ);
  if (!registry.OpenKeyReadOnly(key)) return std::nullopt;
  return registry.ReadRaw(name);
}

bool ProfileTest::StoreFileExists() const { return QFileInfo::exists(registry::RegistryFilePath()); }

bool StoreIsFree() {
  const QString file = registry::RegistryFilePath();
  if (!QFileInfo(file).isFile()) return true;
  sqlite3* db = nullptr;
  // Without the CREATE flag the probe cannot make a file. BEGIN IMMEDIATE asks for the write lock
  // at once, and with no busy timeout set a held lock fails immediately.
  bool free = sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (free) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  // SQLite hands out a handle even when opening fails, so it is closed on both paths.
  sqlite3_close(db);
  return free;
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

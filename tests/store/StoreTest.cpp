#include "StoreTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <sqlite3.h>

#include "store/Failures.h"
#include "store/Layout.h"

using registry::TRegistry;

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

void StoreTest::SetUp() {
  QuintaroTest::SetUp();
  ResetReadOnlyNotice();
  SetHighScoreToday([] { return QDate(2024, 3, 5); });
}

void StoreTest::TearDown() {
  registry::SetRegistryFaultHook(nullptr);
  registry::SetRegistryReadFaultHook(nullptr);
  SetHighScoreToday(nullptr);
  SetStoreWait(nullptr);
  SetStoreWaitLimit(0);
  ResetReadOnlyNotice();
  QuintaroTest::TearDown();
}

void StoreTest::Put(const QString& key, const std::vector<RawWrite>& values) {
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(key, true));
  for (const RawWrite& v : values) registry.WriteRaw(v.name, v.type, v.data);
  registry.CloseKey();
}

std::optional<registry::TRegValue> StoreTest::Get(const QString& key, const QString& name) {
  TRegistry registry(registry::KEY_READ);
  if (!registry.OpenKeyReadOnly(key)) return std::nullopt;
  return registry.ReadRaw(name);
}

KeyDump StoreTest::Dump(const QString& key) {
  KeyDump dump;
  TRegistry registry(registry::KEY_READ);
  if (!registry.OpenKeyReadOnly(key)) return dump;
  std::vector<QString> names = HighScoreValueNames();
  names.insert(names.end(), {kPlayer1Value, kPlayer2Value, QStringLiteral("Other")});
  for (const QString& name : names)
    if (auto value = registry.ReadRaw(name)) dump[name] = *value;
  return dump;
}

THighScoreTable StoreTest::Table() {
  TRegistry registry(registry::KEY_READ);
  EXPECT_TRUE(registry.OpenKeyReadOnly(kHighScoresKey));
  return ReadHighScoreTable(registry);
}

void StoreTest::RecordBoxes() {
  dialogs.SetFallback([this](const widgets::BoxRequest& request) {
    boxes.push_back({request.text, StoreIsFree()});
    return widgets::BoxAnswer::Ok;
  });
}

bool StoreTest::StoreFileExists() const { return QFileInfo::exists(registry::RegistryFilePath()); }

bool StoreIsFree() {
  const QString file = registry::RegistryFilePath();
  if (!QFileInfo(file).isFile()) return true;
  sqlite3* db = nullptr;
  bool free = sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (free) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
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

std::vector<QString> HighScoreValueNames() {
  std::vector<QString> names;
  for (int row = 1; row <= kHighScoreRows; ++row) names.insert(names.end(), {HSName(row), HSValue(row), HSDate(row)});
  return names;
}

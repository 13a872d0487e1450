#pragma once
#include <QByteArray>
#include <QString>
#include <map>
#include <optional>
#include <ostream>
#include <vector>

#include "registry/Registry.h"
#include "store/HighScoreTable.h"
#include "support/Fixture.h"

// Failures show texts, not arrays of code units.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// Raw registry data, written and compared byte for byte.
QByteArray Sz(const QString& text);  // UTF-16LE with its terminating null
QByteArray Dword(qint32 value);      // 4 little-endian bytes

struct RawWrite {
  QString name;
  std::uint32_t type;
  QByteArray data;
};

// Every value a key holds, by name; a missing key gives an empty map.
using KeyDump = std::map<QString, registry::TRegValue>;

struct ShownBox {
  QString text;
  bool storeFree;  // another process could have written while it was up
};

// A fresh profile with a fixed "today"; faults cleared after each test.
class StoreTest : public QuintaroTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the values as given into the key, creating it.
  void Put(const QString& key, const std::vector<RawWrite>& values);
  std::optional<registry::TRegValue> Get(const QString& key, const QString& name);
  KeyDump Dump(const QString& key);
  THighScoreTable Table();

  // Answers every message box with OK and notes whether the store was free.
  void RecordBoxes();
  std::vector<ShownBox> boxes;

  bool StoreFileExists() const;
};

// Whether a writer could take the store right now, without waiting.
bool StoreIsFree();
QByteArray FileBytes(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);

// The value names of the table and of the player names, in writing order.
std::vector<QString> HighScoreValueNames();

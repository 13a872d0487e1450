#pragma once
#include <gtest/gtest.h>
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "registry/Registry.h"

// The fixture of the programs that test the store without any window: no
// QApplication, no message boxes, only a fresh profile folder for each test,
// under which the store lives, and ways to look at the store from outside.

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

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The folder that stands in for the user's configuration directory.
  QString ProfileDir() const { return FProfile->path(); }

  // Writes the values as given into the key, creating it.
  void Put(const QString& key, const std::vector<RawWrite>& values);
  std::optional<registry::TRegValue> Get(const QString& key, const QString& name);

  bool StoreFileExists() const;

 private:
  std::unique_ptr<QTemporaryDir> FProfile;
};

// Whether a writer could take the store right now, without waiting.
bool StoreIsFree();
QByteArray FileBytes(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);

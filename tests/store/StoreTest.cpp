/*
 * Runs the top-ten operations as a window would and keeps their reports as boxes. Insert and
 * LoadTable collect the reports and pass them to Show once the operation has returned; TearDown
 * turns boxes the test did not ask for into failures. Dump and Table read the registry directly
 * and add no boxes.
 */
#include "StoreTest.h"

#include "store/Failures.h"
#include "store/Layout.h"

using registry::TRegistry;

void StoreTest::SetUp() {
  ProfileTest::SetUp();
  ResetReadOnlyNotice();
  SetHighScoreToday([] { return QDate(2024, 3, 5); });
}

void StoreTest::TearDown() {
  if (!FBoxesExpected)
    for (const ShownBox& box : boxes) ADD_FAILURE() << "unexpected message: " << box.text.toStdString();
  SetHighScoreToday(nullptr);
  SetStoreWait(nullptr);
  SetStoreWaitLimit(0);
  ResetReadOnlyNotice();
  ProfileTest::TearDown();
}

KeyDump StoreTest::Dump(const QString& key) {
  KeyDump dump;
  TRegistry registry(registry::KEY_READ);
  if (!registry.OpenKeyReadOnly(key)) return dump;
  // Only these names are probed; a value under another name is left out of the dump.
  std::vector<QString> names = HighScoreValueNames();
  names.insert(names.end(), {kPlayer1Value, kPlayer2Value, QStringLiteral("Other")});
  for (const QString& name : names)
    if (auto value = registry.ReadRaw(name)) dump[name] = *value;
  return dump;
}

THighScoreTable StoreTest::Table() {
  TRegistry registry(registry::KEY_READ);
  // A failed open is recorded but the read still follows, since ASSERT_TRUE needs a void function.
  EXPECT_TRUE(registry.OpenKeyReadOnly(kHighScoresKey));
  return ReadHighScoreTable(registry);
}

// Cuts at the first double "\r": "A\rB\r\rC" gives "A\rB", and a message without one stays whole.
QString WhatHappened(const TStoreReport& report) { return StoreMessage(report).section(QStringLiteral("\r\r"), 0, 0); }

void StoreTest::Show(const TStoreReports& reports) {
  for (const TStoreReport& report : reports) boxes.push_back({WhatHappened(report), StoreIsFree()});
}

int StoreTest::Insert(const QString& name, int total) {
  TStoreReports reports;
  const int place = InsertHighScoreEntry(name, total, reports);
  Show(reports);
  return place;
}

std::optional<THighScoreTable> StoreTest::LoadTable() {
  TStoreReports reports;
  std::optional<THighScoreTable> table = LoadHighScoreTable(reports);
  Show(reports);
  return table;
}

QStringList Texts(const TStoreReports& reports) {
  QStringList texts;
  for (const TStoreReport& report : reports) texts << WhatHappened(report);
  return texts;
}

std::vector<QString> HighScoreValueNames() {
  std::vector<QString> names;
  for (int row = 1; row <= kHighScoreRows; ++row) names.insert(names.end(), {HSName(row), HSValue(row), HSDate(row)});
  return names;
}

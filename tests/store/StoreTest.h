#pragma once
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

#include "registry/Registry.h"
#include "store/HighScoreTable.h"
#include "store/Reports.h"
#include "support/core/ProfileTest.h"

// Every value a key holds, by name; a missing key gives an empty map.
using KeyDump = std::map<QString, registry::TRegValue>;

// A message the windows would show for a report of the store.
struct ShownBox {
  QString text;
  bool storeFree;  // another process could have written while it was up
};

// A fresh profile with a fixed "today"; faults cleared after each test.
class StoreTest : public ProfileTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  KeyDump Dump(const QString& key);
  THighScoreTable Table();

  // Notes the reports of an operation as the boxes the windows would show
  // for them once it has returned, and whether the store was free by then.
  // Each box is noted by what happened, the part before the file and the
  // step to take, which test_store_messages checks.
  // A box in a test that did not ask for them with RecordBoxes fails it.
  void Show(const TStoreReports& reports);
  void RecordBoxes() { FBoxesExpected = true; }
  std::vector<ShownBox> boxes;

  // The top-ten operations, their reports shown as above.
  int Insert(const QString& name, int total);
  std::optional<THighScoreTable> LoadTable();

 private:
  bool FBoxesExpected = false;
};

// The messages of the reports, in order, each by what happened.
QStringList Texts(const TStoreReports& reports);

// The value names of the table, in writing order.
std::vector<QString> HighScoreValueNames();

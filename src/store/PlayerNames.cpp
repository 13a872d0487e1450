#include "store/PlayerNames.h"

#include "registry/Registry.h"
#include "store/Failures.h"
#include "store/Layout.h"
#include "store/Text.h"
#include "store/TypedReads.h"

using registry::TRegistry;

namespace {

// The key the names and the opponent live under, opened to be written; a
// store that cannot be opened says so once.
bool OpenNamesForWriting(TRegistry& Registry, TStoreReports& Reports) {
  Registry.RootKey = registry::HKEY_CURRENT_USER;
  if (Registry.OpenKey(kCurPlayerKey, true)) return true;
  if (!ReportedReadOnly(Registry, Reports)) Reports.push_back(OpenFailure(TStoreFailure::NamesNotSaved, Registry));
  return false;
}

}  // namespace

void LoadPlayerNames(QString& Player1Text, QString& Player2Text) {
  TRegistry Registry(registry::KEY_READ);
  Registry.RootKey = registry::HKEY_CURRENT_USER;
  if (!Registry.OpenKeyReadOnly(kCurPlayerKey)) return;
  // Both reads go to locals first, so a failure on the second leaves both of the caller's texts
  // untouched.
  QString Name, Name2;
  try {
    Name = CutToUnits(ReadStringValue(Registry, kPlayer1Value), kMaxNameLength);
    Name2 = CutToUnits(ReadStringValue(Registry, kPlayer2Value), kMaxNameLength);
  } catch (const registry::ERegistryException&) {
    // A store that fails a read is like one without the key: nothing to offer.
    return;
  }
  if (!Name.isEmpty()) Player1Text = Name;
  if (!Name2.isEmpty()) Player2Text = Name2;
}

TStoreReports SavePlayerNames(const QString& Player1Text, const QString& Player2Text) {
  TStoreReports Reports;
  TRegistry Registry;
  try {
    if (!OpenNamesForWriting(Registry, Reports)) return Reports;
    Registry.WriteString(kPlayer1Value, TrimBlanks(Player1Text));
    Registry.WriteString(kPlayer2Value, TrimBlanks(Player2Text));
    Registry.CloseKey();
  } catch (const registry::ERegistryException& E) {
    // Freeing the object keeps "Name" when "Name2" failed.
    Reports.push_back({TStoreFailure::NamesWriteFailed, E.Message()});
  }
  return Reports;
}

QString LoadOpponent() {
  TRegistry Registry(registry::KEY_READ);
  Registry.RootKey = registry::HKEY_CURRENT_USER;
  if (!Registry.OpenKeyReadOnly(kCurPlayerKey)) return {};
  try {
    return ReadStringValue(Registry, kOpponentValue);
  } catch (const registry::ERegistryException&) {
    return {};
  }
}

TStoreReports SaveOpponent(const QString& Strength) {
  TStoreReports Reports;
  TRegistry Registry;
  try {
    if (!OpenNamesForWriting(Registry, Reports)) return Reports;
    Registry.WriteString(kOpponentValue, Strength);
    Registry.CloseKey();
  } catch (const registry::ERegistryException& E) {
    Reports.push_back({TStoreFailure::NamesWriteFailed, E.Message()});
  }
  return Reports;
}

/*
 * Opens the current-player key and then the high-score key, creating them if needed, and fills in
 * typed defaults, gathering failures into one list for the caller.
 */
#include "store/Bootstrap.h"

#include "registry/Registry.h"
#include "store/Failures.h"
#include "store/Layout.h"
#include "store/TypedReads.h"

using registry::TRegistry;

namespace {

void EnsureStringValue(TRegistry& Registry, const QString& ValueName) {
  // Only the type is tested, so a value of a foreign type is overwritten and its data lost.
  if (!HasStringType(Registry, ValueName)) Registry.WriteString(ValueName, QString());
}

void EnsureIntegerValue(TRegistry& Registry, const QString& ValueName) {
  if (!HasIntegerType(Registry, ValueName)) Registry.WriteInteger(ValueName, 0);
}

}  // namespace

TStoreReports EnsureStoreDefaults() {
  TStoreReports Reports;
  TRegistry Registry;
  Registry.RootKey = registry::HKEY_CURRENT_USER;
  // One try covers both keys: when the first will not open the second is still tried, but an
  // exception skips everything after it.
  try {
    if (Registry.OpenKey(kCurPlayerKey, true)) {
      EnsureStringValue(Registry, kPlayer1Value);
      EnsureStringValue(Registry, kPlayer2Value);
      Registry.CloseKey();
    } else if (!ReportedReadOnly(Registry, Reports)) {
      Reports.push_back(OpenFailure(TStoreFailure::CurPlayerNotCreated, Registry));
    }
    if (Registry.OpenKey(kHighScoresKey, true)) {
      for (int Row = 1; Row <= kHighScoreRows; ++Row) {
        EnsureStringValue(Registry, HSName(Row));
        EnsureIntegerValue(Registry, HSValue(Row));
        EnsureStringValue(Registry, HSDate(Row));
      }
      Registry.CloseKey();
    } else if (!ReportedReadOnly(Registry, Reports)) {
      // A store that can only be read has been explained once, above.
      Reports.push_back(OpenFailure(TStoreFailure::HighScoresNotCreated, Registry));
    }
  } catch (const registry::ERegistryException& E) {
    // Freeing the object keeps the values written before the failure.
    Reports.push_back({TStoreFailure::SetupFailed, E.Message()});
  }
  // An empty list does not prove the defaults exist, since ReportedReadOnly adds its report only
  // once in a run.
  return Reports;
}

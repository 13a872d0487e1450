#include "store/Bootstrap.h"

#include <optional>

#include "widgets/Dialogs.h"
#include "registry/Registry.h"
#include "store/Failures.h"
#include "store/Layout.h"
#include "store/TypedReads.h"

using registry::TRegistry;

namespace {

void EnsureStringValue(TRegistry& Registry, const QString& ValueName) {
  if (!HasStringType(Registry, ValueName)) Registry.WriteString(ValueName, QString());
}

void EnsureIntegerValue(TRegistry& Registry, const QString& ValueName) {
  if (!HasIntegerType(Registry, ValueName)) Registry.WriteInteger(ValueName, 0);
}

}  // namespace

void EnsureStoreDefaults() {
  std::optional<QString> failure;
  {
    TRegistry Registry;
    Registry.RootKey = registry::HKEY_CURRENT_USER;
    try {
      // A key that does not open holds no lock, so its message can show at once.
      if (Registry.OpenKey(kCurPlayerKey, true)) {
        EnsureStringValue(Registry, kPlayer1Value);
        EnsureStringValue(Registry, kPlayer2Value);
        Registry.CloseKey();
      } else if (!ReportedReadOnly(Registry)) {
        widgets::ShowMessage(QStringLiteral("Error Creating Registry Value:\rQuintaro - Current User"));
      }
      if (Registry.OpenKey(kHighScoresKey, true)) {
        for (int Row = 1; Row <= kHighScoreRows; ++Row) {
          EnsureStringValue(Registry, HSName(Row));
          EnsureIntegerValue(Registry, HSValue(Row));
          EnsureStringValue(Registry, HSDate(Row));
        }
        Registry.CloseKey();
      } else if (!ReportedReadOnly(Registry)) {
        // A store that can only be read has been explained once, above.
        widgets::ShowMessage(QStringLiteral("Error Creating Registry Value:\rQuintaro - High Scores"));
      }
    } catch (const registry::ERegistryException& E) {
      failure = E.Message();
    }
  }  // freeing the object keeps the values written before a failure and releases the store
  if (failure)
    widgets::ShowMessage(QStringLiteral("Could not set up the game's registry settings:\r\n") + *failure);
}


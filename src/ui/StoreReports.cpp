/*
 * Words each report through StoreMessage; an empty list shows nothing.
 */
#include "ui/StoreReports.h"

#include "widgets/Dialogs.h"

void ShowStoreReports(const TStoreReports& Reports) {
  for (const TStoreReport& Report : Reports) widgets::ShowMessage(StoreMessage(Report));
}

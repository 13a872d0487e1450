#pragma once
#include <QString>
#include <functional>

#include "registry/Registry.h"
#include "store/Reports.h"

// What the store's operations do when the store itself is in the way.

// When Registry's last open failed because the store can be read but not
// written, answers true, and the first time in a run adds the report that
// tells the player so: the operation's own report would only repeat it.
bool ReportedReadOnly(const registry::TRegistry& Registry, TStoreReports& Reports);
// The report of a key that did not open, with the file and the reason.
TStoreReport OpenFailure(TStoreFailure Failure, const registry::TRegistry& Registry);
// The message of that report for the store's place as it is now.
QString ReadOnlyNotice();

// Opens Key with creation, waiting for as long as another copy of the game
// could need to finish with the store (many seconds, not the object's two).
// Meanwhile the wait set below runs in slices, so the caller can keep its
// windows painted.
bool OpenKeyWaitingWhileBusy(registry::TRegistry& Registry, const QString& Key);

// How a slice of waiting for a busy store is spent (the default sleeps), and
// what follows the last slice, before any message about the outcome. nullptr
// restores the default.
void SetStoreWait(std::function<void(int Ms)> Wait, std::function<void()> Done = {});

// Test seams: how long OpenKeyWaitingWhileBusy keeps trying, and the notice
// as if the run had just begun.
void SetStoreWaitLimit(int Ms);
void ResetReadOnlyNotice();

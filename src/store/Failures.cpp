#include "store/Failures.h"

#include <QDir>
#include <QElapsedTimer>
#include <chrono>
#include <thread>

#include "platform/Dialogs.h"

namespace {

bool gReadOnlyShown = false;
// Another copy holds the store only while it writes, a few milliseconds; a
// minute covers a machine that is badly overloaded, and a copy that never
// lets go is given up on after it.
constexpr int kDefaultWaitLimitMs = 60000;
int gWaitLimitMs = kDefaultWaitLimitMs;
// Each try waits inside SQLite, where nothing else can run, so it is short.
constexpr int kTryMs = 100;
constexpr int kSliceMs = 150;

std::function<void(int)>& StoreWait() {
  static std::function<void(int)> wait;
  return wait;
}

}  // namespace

QString ReadOnlyNotice() {
  return QStringLiteral("Scores and player names cannot be saved: the game's store cannot be written.\r") +
         QDir::toNativeSeparators(platform::RegistryFilePath());
}

bool ReportedReadOnly(const platform::TRegistry& Registry) {
  if (Registry.LastFailure() != platform::TRegFailure::ReadOnly) return false;
  if (!gReadOnlyShown) {
    gReadOnlyShown = true;
    platform::ShowMessage(ReadOnlyNotice());
  }
  return true;
}

bool OpenKeyWaitingWhileBusy(platform::TRegistry& Registry, const QString& Key) {
  QElapsedTimer waited;
  waited.start();
  Registry.SetBusyTimeout(kTryMs);
  for (;;) {
    if (Registry.OpenKey(Key, true)) return true;
    if (Registry.LastFailure() != platform::TRegFailure::Busy || waited.elapsed() >= gWaitLimitMs) return false;
    if (StoreWait()) StoreWait()(kSliceMs);
    else std::this_thread::sleep_for(std::chrono::milliseconds(kSliceMs));
  }
}

void SetStoreWait(std::function<void(int Ms)> Wait) { StoreWait() = std::move(Wait); }

void SetStoreWaitLimit(int Ms) { gWaitLimitMs = Ms > 0 ? Ms : kDefaultWaitLimitMs; }

void ResetReadOnlyNotice() { gReadOnlyShown = false; }

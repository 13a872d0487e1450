#include "store/Failures.h"

#include <QElapsedTimer>
#include <chrono>
#include <thread>

#include "registry/Location.h"
#include "registry/Sidecars.h"

namespace {

bool gReadOnlyReported = false;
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

std::function<void()>& StoreWaitDone() {
  static std::function<void()> done;
  return done;
}

}  // namespace

TStoreReport OpenFailure(TStoreFailure Failure, const registry::TRegistry& Registry) {
  const QString store = registry::RegistryFilePath();
  const registry::TRegFailure cause = Registry.LastFailure();
  QString file = store;
  if (cause == registry::TRegFailure::Foreign) file = registry::ForeignSidecar(store).value_or(store);
  return {Failure, file, cause};
}

QString ReadOnlyNotice() { return StoreMessage({TStoreFailure::ReadOnly, registry::RegistryFilePath()}); }

bool ReportedReadOnly(const registry::TRegistry& Registry, TStoreReports& Reports) {
  if (Registry.LastFailure() != registry::TRegFailure::ReadOnly) return false;
  if (!gReadOnlyReported) {
    gReadOnlyReported = true;
    Reports.push_back({TStoreFailure::ReadOnly, registry::RegistryFilePath()});
  }
  return true;
}

bool OpenKeyWaitingWhileBusy(registry::TRegistry& Registry, const QString& Key) {
  QElapsedTimer waited;
  waited.start();
  Registry.SetBusyTimeout(kTryMs);
  bool sliced = false;
  for (;;) {
    const bool opened = Registry.OpenKey(Key, true);
    if (opened || Registry.LastFailure() != registry::TRegFailure::Busy || waited.elapsed() >= gWaitLimitMs) {
      if (sliced && StoreWaitDone()) StoreWaitDone()();
      return opened;
    }
    sliced = true;
    if (StoreWait()) StoreWait()(kSliceMs);
    else std::this_thread::sleep_for(std::chrono::milliseconds(kSliceMs));
  }
}

void SetStoreWait(std::function<void(int Ms)> Wait, std::function<void()> Done) {
  StoreWait() = std::move(Wait);
  StoreWaitDone() = std::move(Done);
}

void SetStoreWaitLimit(int Ms) { gWaitLimitMs = Ms > 0 ? Ms : kDefaultWaitLimitMs; }

void ResetReadOnlyNotice() { gReadOnlyReported = false; }

#include "ui/StrategyTable.h"

#include <QObject>
#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "strategy/Cache.h"
#include "strategy/CacheFolder.h"
#include "strategy/Table.h"

namespace strategytable {

namespace {

struct TWaiter {
  QObject* context = nullptr;
  std::function<void(TTablePtr)> call;
  // Takes the waiter off the list when its context goes first.
  QMetaObject::Connection gone;
};

void ReadOrBuild(strategy::TTable& table) {
  const std::filesystem::path folder = strategy::CacheFolder();
  // Without a place to keep it, the table is built for this run alone.
  if (folder.empty()) table.Build();
  else strategy::ObtainTable(table, folder);
}

struct TLoad {
  std::mutex lock;
  std::condition_variable ended;
  bool loading = false;
  TTablePtr ready;
  std::vector<TWaiter> waiters;
  TSource source = ReadOrBuild;
  std::thread thread;
  // Kept to the end of the run: a load still going then is waited for, so
  // its thread never outlives what it fills.
  ~TLoad() {
    if (thread.joinable()) thread.join();
  }
};

TLoad& Load() {
  static TLoad load;
  return load;
}

// With the lock held. A context being destroyed on the window's thread is
// held in its destroyed() until the lock is free, and the call posted to it
// before then goes with it, so no call reaches a window that has gone.
void Finish(TLoad& load, TTablePtr table) {
  load.loading = false;
  load.ready = table;
  for (TWaiter& waiter : load.waiters)
    QMetaObject::invokeMethod(
        waiter.context,
        [call = std::move(waiter.call), gone = waiter.gone, table] {
          QObject::disconnect(gone);
          call(table);
        },
        Qt::QueuedConnection);
  load.waiters.clear();
  load.ended.notify_all();
}

void Run(TLoad& load, TSource source) {
  TTablePtr table;
  try {
    auto made = std::make_shared<strategy::TTable>();
    source(*made);
    table = std::move(made);
  } catch (const std::exception&) {
    // No memory for it: the advisor stays silent, the computer keeps waiting.
  }
  const std::lock_guard<std::mutex> guard(load.lock);
  Finish(load, std::move(table));
}

// With the lock held.
void Start(TLoad& load) {
  if (load.ready || load.loading) return;
  // A load that ended has only to return: it let go of the lock already.
  if (load.thread.joinable()) load.thread.join();
  load.loading = true;
  try {
    load.thread = std::thread(Run, std::ref(load), load.source);
  } catch (const std::system_error&) {
    Finish(load, nullptr);  // no thread to be had: as a load without memory
  }
}

void Forget(QObject* context) {
  TLoad& load = Load();
  const std::lock_guard<std::mutex> guard(load.lock);
  std::erase_if(load.waiters, [context](const TWaiter& waiter) { return waiter.context == context; });
}

}  // namespace

void Prepare() {
  TLoad& load = Load();
  const std::lock_guard<std::mutex> guard(load.lock);
  Start(load);
}

TTablePtr Ready() {
  TLoad& load = Load();
  const std::lock_guard<std::mutex> guard(load.lock);
  return load.ready;
}

void WhenReady(QObject* context, std::function<void(TTablePtr)> call) {
  TLoad& load = Load();
  const std::lock_guard<std::mutex> guard(load.lock);
  Start(load);
  if (!load.loading) {
    QMetaObject::invokeMethod(
        context, [call = std::move(call), table = load.ready] { call(table); }, Qt::QueuedConnection);
    return;
  }
  TWaiter waiter;
  waiter.context = context;
  waiter.call = std::move(call);
  waiter.gone = QObject::connect(context, &QObject::destroyed, [context] { Forget(context); });
  load.waiters.push_back(std::move(waiter));
}

TTablePtr Wait() {
  TLoad& load = Load();
  std::unique_lock<std::mutex> guard(load.lock);
  load.ended.wait(guard, [&load] { return !load.loading; });
  return load.ready;
}

void SetSource(TSource source) {
  TLoad& load = Load();
  const std::lock_guard<std::mutex> guard(load.lock);
  load.source = std::move(source);
}

TSource Source() {
  TLoad& load = Load();
  const std::lock_guard<std::mutex> guard(load.lock);
  return load.source;
}

void UseTable(TTablePtr table) {
  TLoad& load = Load();
  std::unique_lock<std::mutex> guard(load.lock);
  load.ended.wait(guard, [&load] { return !load.loading; });
  if (load.thread.joinable()) load.thread.join();
  load.ready = std::move(table);
}

}  // namespace strategytable

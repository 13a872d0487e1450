#include "ui/ComputerTable.h"

#include <chrono>
#include <future>
#include <mutex>

#include "strategy/Cache.h"
#include "strategy/CacheFolder.h"
#include "strategy/Table.h"

namespace computer {

namespace {

struct TLoad {
  std::mutex lock;
  std::future<std::shared_ptr<const strategy::TTable>> pending;
  std::shared_ptr<const strategy::TTable> ready;
};

// Kept to the end of the run: a load still going then is waited for, so its
// thread never outlives the table it fills.
TLoad& Load() {
  static TLoad load;
  return load;
}

std::shared_ptr<const strategy::TTable> ReadOrBuild() {
  auto table = std::make_shared<strategy::TTable>();
  const std::filesystem::path folder = strategy::CacheFolder();
  // Without a place to keep it, the table is built for this run alone.
  if (folder.empty()) table->Build();
  else strategy::ObtainTable(*table, folder);
  return table;
}

}  // namespace

void PrepareTable() {
  TLoad& load = Load();
  const std::lock_guard<std::mutex> guard(load.lock);
  if (load.ready || load.pending.valid()) return;
  load.pending = std::async(std::launch::async, ReadOrBuild);
}

std::shared_ptr<const strategy::TTable> ReadyTable() {
  TLoad& load = Load();
  const std::lock_guard<std::mutex> guard(load.lock);
  if (!load.ready && load.pending.valid() &&
      load.pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    load.ready = load.pending.get();
  return load.ready;
}

void UseTable(std::shared_ptr<const strategy::TTable> table) {
  TLoad& load = Load();
  const std::lock_guard<std::mutex> guard(load.lock);
  if (load.pending.valid()) load.pending.wait();
  load.pending = {};
  load.ready = std::move(table);
}

}  // namespace computer

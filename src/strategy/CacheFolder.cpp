#include "strategy/CacheFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace strategy {

namespace {

// HOME when it names a folder; otherwise the account's own, as the password
// database has it (a job may run without HOME).
std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && std::filesystem::path(home).is_absolute()) return home;
  const long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) return {};
  const std::filesystem::path folder = found->pw_dir;
  return folder.is_absolute() ? folder : std::filesystem::path();
}

}  // namespace

std::filesystem::path CacheFolder() {
  std::filesystem::path base;
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache && std::filesystem::path(cache).is_absolute()) {
    base = cache;
  } else {
    const std::filesystem::path home = HomeFolder();
    if (home.empty()) return {};
    base = home / ".cache";
  }
  return (base / "Korvel52" / "Quintaro").lexically_normal();
}

}  // namespace strategy

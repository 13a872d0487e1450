#include "registry/Location.h"

#include <pwd.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <vector>

namespace registry {
namespace {

// HOME when it names a folder; otherwise the account's own, as the password
// database has it (a service or a cron job may run without HOME).
QString HomeFolder() {
  const QString home = qEnvironmentVariable("HOME");
  if (!home.isEmpty() && QDir::isAbsolutePath(home)) return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) return {};
  const QString folder = QFile::decodeName(found->pw_dir);
  return QDir::isAbsolutePath(folder) ? folder : QString();
}

}  // namespace

QString RegistryFilePath() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty() || QDir::isRelativePath(base)) {
    const QString home = HomeFolder();
    if (home.isEmpty()) return {};
    base = home + QStringLiteral("/.config");
  }
  // "/" as the home folder must not give "//.config".
  return QDir::cleanPath(base + QStringLiteral("/Korvel52/Quintaro/registry.sqlite3"));
}

}  // namespace registry

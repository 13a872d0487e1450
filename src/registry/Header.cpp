/*
 * Sorts what stands at a path by ever closer checks: file status, then sizes, then the first 100
 * bytes. ConnectStore decides from the answer whether to create, look further or refuse.
 */
#include "registry/Header.h"

#include <sys/stat.h>
#include <QFile>
#include <QtEndian>
#include <cerrno>
#include <optional>

#include "platform/Files.h"
#include "registry/Proof.h"
#include "registry/Schema.h"

namespace registry {

THeader ReadHeader(const QString& file) {
  struct stat info {};
  if (::stat(QFile::encodeName(file).constData(), &info) != 0)
    return errno == ENOENT ? THeader::Missing : THeader::Unreadable;
  if (!S_ISREG(info.st_mode)) return THeader::NotDatabase;
  if (info.st_size > kMaxStoreBytes) return THeader::TooLarge;
  struct stat log {};
  // Without a log the stat fails and the size check is passed over.
  if (::stat(QFile::encodeName(file + QStringLiteral("-wal")).constData(), &log) == 0 && log.st_size > kMaxLogBytes)
    return THeader::TooLarge;
  const std::optional<QByteArray> start = platform::ReadRegularFileStart(file, 100);
  if (!start) return THeader::Unreadable;
  if (start->isEmpty()) return THeader::Empty;
  // The 16 bytes include the closing zero; a file of 1 to 99 bytes also ends here.
  if (start->size() < 100 || !start->startsWith(QByteArray("SQLite format 3\0", 16))) return THeader::NotDatabase;
  const qint32 appId = qFromBigEndian<qint32>(start->constData() + 68);
  if (appId == kApplicationId) return THeader::Ours;
  return appId == 0 ? THeader::Unmarked : THeader::Foreign;
}

bool HasSidecar(const QString& file, const char* suffix) {
  struct stat info {};
  // lstat does not follow links, so even a dangling link counts as present.
  return ::lstat(QFile::encodeName(file + QLatin1String(suffix)).constData(), &info) == 0;
}

}  // namespace registry

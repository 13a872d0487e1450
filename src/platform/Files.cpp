#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <algorithm>
#include <cerrno>

namespace platform {
namespace {

// Reads at most limit bytes; with wholeOnly, a file larger than limit is refused.
std::optional<QByteArray> Read(const QString& path, qint64 limit, bool wholeOnly) {
  if (path.isEmpty() || limit < 0) return std::nullopt;
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  std::optional<QByteArray> result;
  struct stat info {};
  // The descriptor's own type, not the name's: the name may change meanwhile.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (!wholeOnly || info.st_size <= limit)) {
    QByteArray data(static_cast<qsizetype>(std::min<qint64>(info.st_size, limit)), Qt::Uninitialized);
    qsizetype done = 0;
    bool failed = false;
    while (done < data.size()) {
      const ssize_t got = ::read(fd, data.data() + done, static_cast<size_t>(data.size() - done));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) failed = true;
      if (got <= 0) break;
      done += got;
    }
    // A file that shrank while it was read is taken as far as it went.
    if (!failed) {
      data.truncate(done);
      result = std::move(data);
    }
  }
  ::close(fd);
  return result;
}

}  // namespace

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes) { return Read(path, maxBytes, true); }

std::optional<QByteArray> ReadRegularFileStart(const QString& path, qint64 count) { return Read(path, count, false); }

}  // namespace platform

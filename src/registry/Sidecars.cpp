#include "registry/Sidecars.h"

#include <sys/stat.h>
#include <QByteArray>
#include <QFile>
#include <QtEndian>

#include "platform/Files.h"
#include "registry/Proof.h"

namespace registry {
namespace {

// The index grows in regions of 32 KiB, each of about 4,000 frames of the
// log, a frame at least 512 + 24 bytes. A region is filled a memory page at
// a time, so one killed while it grew ends within a region.
constexpr qint64 kShmRegionBytes = 32768;
constexpr qint64 kMaxShmBytes = kShmRegionBytes * (kMaxLogBytes / (512 + 24) / 4062 + 2);

std::optional<qint64> RegularFileSize(const QString& path, bool* present) {
  struct stat info {};
  *present = ::lstat(QFile::encodeName(path).constData(), &info) == 0;
  if (!*present || !S_ISREG(info.st_mode)) return std::nullopt;
  return static_cast<qint64>(info.st_size);
}

// The store's page size from its header, or nothing where it has none yet
// (a new store in WAL mode keeps its first pages in the log).
std::optional<quint32> PageSize(const QString& file) {
  const std::optional<QByteArray> header = platform::ReadRegularFileStart(file, 100);
  if (!header || header->size() < 100) return std::nullopt;
  const quint32 size = qFromBigEndian<quint16>(header->constData() + 16);
  return size == 1 ? 65536u : size;
}

// The WAL header: magic (its last bit the byte order of the checksums),
// format 3007000, a page size that is a power of two from 512 to 65536, and
// the checksum of its first 24 bytes.
bool ValidLogHeader(const QByteArray& h, std::optional<quint32> pageSize) {
  if (h.size() < 32) return false;
  const auto word = [&](int at) { return qFromBigEndian<quint32>(h.constData() + at); };
  const quint32 magic = word(0);
  if ((magic & ~1u) != 0x377f0682u || word(4) != 3007000u) return false;
  const quint32 size = word(8);
  if (size < 512 || size > 65536 || (size & (size - 1)) != 0 || (pageSize && *pageSize != size)) return false;
  const bool bigEndian = (magic & 1u) != 0;
  quint32 s0 = 0, s1 = 0;
  for (int at = 0; at < 24; at += 8) {
    const auto native = [&](int o) {
      return bigEndian ? qFromBigEndian<quint32>(h.constData() + o) : qFromLittleEndian<quint32>(h.constData() + o);
    };
    s0 += native(at) + s1;
    s1 += native(at + 4) + s0;
  }
  return s0 == word(24) && s1 == word(28);
}

bool OurLog(const QString& path, qint64 size, const QString& file) {
  if (size == 0) return true;
  const std::optional<QByteArray> header = platform::ReadRegularFileStart(path, 32);
  return header && ValidLogHeader(*header, PageSize(file));
}

bool OurJournal(const QString& path, qint64 size) {
  if (size == 0) return true;
  const std::optional<QByteArray> header = platform::ReadRegularFileStart(path, 28);
  if (!header) return false;
  if (header->startsWith(QByteArray::fromHex("d9d505f920a163d7"))) return true;
  return header->size() == 28 && header->count('\0') == 28;
}

}  // namespace

std::optional<QString> ForeignSidecar(const QString& file) {
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const QString path = file + QLatin1String(suffix);
    bool present = false;
    const std::optional<qint64> size = RegularFileSize(path, &present);
    if (!present) continue;
    if (!size) return path;
    const QLatin1String kind(suffix);
    const bool ours = kind == QLatin1String("-wal")   ? OurLog(path, *size, file)
                      : kind == QLatin1String("-shm") ? *size <= kMaxShmBytes
                                                      : OurJournal(path, *size);
    if (!ours) return path;
  }
  return std::nullopt;
}

}  // namespace registry

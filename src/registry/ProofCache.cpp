#include <QFile>
#include <mutex>
#include <optional>
#include <sys/stat.h>

#include "registry/Header.h"
#include "registry/Proof.h"

namespace registry {
namespace {

// A proof stands on the file as it was proved: the same file, unchanged,
// with no log or journal beside it that could hold what is not in it yet.
// Any write to the file moves its change time, which no program can set
// back, so a file that still answers to the proof holds what was proved.
// The game opens the store three times on its way to the first dialog; the
// proof is made once.
struct TProof {
  QString File;
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  timespec Modified{};
  timespec Changed{};
};

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool operator==(const TProof& a, const TProof& b) {
  return a.File == b.File && a.Device == b.Device && a.Inode == b.Inode && a.Size == b.Size &&
         SameTime(a.Modified, b.Modified) && SameTime(a.Changed, b.Changed);
}

std::optional<TProof> ProofOf(const QString& file) {
  struct stat info {};
  if (::lstat(QFile::encodeName(file).constData(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  if (HasSidecar(file, "-wal") || HasSidecar(file, "-journal")) return std::nullopt;
  return TProof{file, info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

std::mutex gProofMutex;
std::optional<TProof> gProof;

bool StillProved(const QString& file) {
  const std::optional<TProof> now = ProofOf(file);
  const std::lock_guard<std::mutex> lock(gProofMutex);
  return now && gProof && *now == *gProof;
}

}  // namespace

TRegFailure CheckOurFileOnce(const QString& file, int busyTimeoutMs) {
  if (StillProved(file)) return TRegFailure::None;
  const std::optional<TProof> before = ProofOf(file);
  const TRegFailure failure = CheckOurFile(file, busyTimeoutMs);
  const std::optional<TProof> after = ProofOf(file);
  const std::lock_guard<std::mutex> lock(gProofMutex);
  // Another copy of the game that wrote during the check leaves nothing proved.
  if (failure == TRegFailure::None && before && after && *before == *after) gProof = after;
  else gProof.reset();
  return failure;
}

}  // namespace registry

#include "sound/Sound.h"

#include <sys/stat.h>
#include <QFile>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "platform/Files.h"
#include "sound/AudioOutput.h"
#include "sound/Decode.h"
#include "sound/SoundTheme.h"

namespace sound {
namespace {

using audio::TClock;

TSoundRecorder* gRecorder = nullptr;

// The output is made with the first sound, from QUINTARO_AUDIO_DRIVER; it
// opens a device for each sound that needs one, so a server that comes or
// goes during the run is found again.
struct TChosen {
  bool made = false;
  std::unique_ptr<audio::TOutput> output;
};
TChosen gChosen;

audio::TOutput* Output() {
  if (!gChosen.made) {
    gChosen.made = true;
    gChosen.output = audio::OpenOutput(audio::DriversFor(std::getenv("QUINTARO_AUDIO_DRIVER")));
  }
  return gChosen.output.get();
}

void Stop() {
  if (gChosen.output) gChosen.output->Stop();
}

// Read whole and bounded before anything decodes it, so that no size from a
// header decides an allocation and a FIFO or device is never waited on.
std::shared_ptr<const TClip> LoadClip(const QString& fileName) {
  const std::optional<QByteArray> file = platform::ReadRegularFile(fileName, kMaxSoundFileBytes);
  if (!file) return nullptr;
  std::optional<TClip> clip = DecodeSound(*file);
  return clip ? std::make_shared<const TClip>(std::move(*clip)) : nullptr;
}

// Each file is read and decoded once and kept while it stays the same file:
// the game plays the same six effects over and over.
struct TCachedClip {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  std::shared_ptr<const TClip> clip;  // null: the file cannot be played
};
std::map<QString, TCachedClip> gClips;
constexpr size_t kMaxCachedClips = 32;

bool SameFile(const TCachedClip& cached, const struct stat& info) {
  return cached.device == info.st_dev && cached.inode == info.st_ino && cached.size == info.st_size &&
         cached.modified.tv_sec == info.st_mtim.tv_sec && cached.modified.tv_nsec == info.st_mtim.tv_nsec;
}

std::shared_ptr<const TClip> ClipFor(const QString& fileName) {
  struct stat info {};
  if (fileName.isEmpty() || ::stat(QFile::encodeName(fileName).constData(), &info) != 0) return nullptr;
  const auto found = gClips.find(fileName);
  if (found != gClips.end() && SameFile(found->second, info)) return found->second.clip;
  std::shared_ptr<const TClip> loaded = LoadClip(fileName);
  if (gClips.size() >= kMaxCachedClips && found == gClips.end()) gClips.clear();
  gClips[fileName] = TCachedClip{info.st_dev, info.st_ino, info.st_size, info.st_mtim, loaded};
  return loaded;
}

// What plays when a file is missing, the caller wants a default and the
// desktop has no sound theme: a short soft two-tone chirp, made here.
TClip Chirp() {
  constexpr double kSeconds = 0.22;
  constexpr int kRate = 44100;
  const int frames = static_cast<int>(kSeconds * kRate);
  TClip clip{{kRate, 1}, std::vector<std::int16_t>(static_cast<size_t>(frames))};
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double freq = t < 0.09 ? 880.0 : 660.0;
    const double attack = std::min(1.0, t / 0.004);
    const double release = std::min(1.0, (kSeconds - t) / 0.03);
    const double sample = 0.3 * attack * release * std::sin(2 * M_PI * freq * t);
    clip.samples[static_cast<size_t>(i)] = static_cast<std::int16_t>(std::lround(sample * 32767.0));
  }
  return clip;
}

// The desktop's bell where its sound theme has one, else the chirp. A theme
// that turns the bell off is heeded: silence.
std::shared_ptr<const TClip> DefaultClip() {
  const QString themed = ThemeSoundFile(QStringLiteral("bell"));
  if (!themed.isEmpty())
    if (std::shared_ptr<const TClip> clip = ClipFor(themed)) return clip;
  static const auto kChirp = std::make_shared<const TClip>(Chirp());
  return kChirp;
}

// A device that stalls or goes away holds a blocking caller no longer than
// this past the clip's own length.
constexpr auto kGrace = std::chrono::milliseconds(150);

std::function<void()> gWhileBlocked;
bool gServing = false;

// Waits for the clip to be heard, or until the deadline, answering the
// program's service in between; a sound that the service starts (and so
// cuts this one) ends the wait.
void WaitServing(audio::TOutput& output, TClock::time_point deadline) {
  constexpr auto kSlice = std::chrono::milliseconds(10);
  if (!gWhileBlocked || gServing) {
    output.WaitUntilEnded(deadline);
    return;
  }
  while (output.Playing() && TClock::now() < deadline) {
    output.WaitUntilEnded(std::min(deadline, TClock::now() + kSlice));
    gServing = true;
    gWhileBlocked();
    gServing = false;
  }
}

}  // namespace

bool PlaySoundW(const QString& fileName, unsigned flags) {
  const bool async = (flags & SND_ASYNC) != 0;
  if (gRecorder) {
    gRecorder->played.push_back({fileName, flags});
    if (!async && !fileName.isEmpty() && gRecorder->blockingMs > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(gRecorder->blockingMs));
    return true;
  }
  if (fileName.isEmpty()) {
    Stop();
    return true;
  }
  audio::TOutput* output = Output();
  // Without any output nothing needs reading.
  if (!output) return false;

  std::shared_ptr<const TClip> clip = ClipFor(fileName);
  const bool loaded = clip != nullptr;
  if (!loaded) {
    if (flags & SND_NODEFAULT) {
      Stop();
      return false;
    }
    clip = DefaultClip();
  }
  const TClock::time_point deadline =
      TClock::now() + std::min<TClock::duration>(clip->Length(), kLongestBlocking) + kGrace;
  const bool heard = output->Play(clip);
  if (!async) {
    WaitServing(*output, deadline);
    output->Stop();
  }
  return loaded && heard;
}

bool SoundPlaying() { return !gRecorder && gChosen.output && gChosen.output->Playing(); }

bool SoundDeviceOpen() { return gChosen.output && gChosen.output->DeviceOpen(); }

std::vector<QString> TSoundRecorder::Files() const {
  std::vector<QString> files;
  for (const auto& p : played)
    if (!p.file.isEmpty()) files.push_back(p.file);
  return files;
}

void SetSoundRecorder(TSoundRecorder* recorder) { gRecorder = recorder; }

void SetWhileBlocked(std::function<void()> service) { gWhileBlocked = std::move(service); }

void ShutdownSound() {
  gChosen = TChosen{};
  gClips.clear();
}

}  // namespace sound

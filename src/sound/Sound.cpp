#include "sound/Sound.h"

#include <QFile>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "sound/AudioOutput.h"
#include "platform/Files.h"
#include "sound/Wave.h"

namespace sound {
namespace {

using audio::Clock;
using Clip = audio::Samples;

SoundRecorder* gRecorder = nullptr;

// The output is chosen with the first sound, from QUINTARO_AUDIO_DRIVER or
// by trying a sound server and then the sound card; with none, the run stays
// silent until ShutdownSound.
struct Chosen {
  bool tried = false;
  std::unique_ptr<audio::Output> output;
};
Chosen gChosen;

audio::Output* Output() {
  if (!gChosen.tried) {
    gChosen.tried = true;
    gChosen.output = audio::OpenOutput(audio::DriversFor(std::getenv("QUINTARO_AUDIO_DRIVER")));
  }
  return gChosen.output.get();
}

void Stop() {
  if (gChosen.output) gChosen.output->Stop();
}

// The largest file taken as a sound: four seconds at 192 kHz in stereo
// and 16 bits is about 3 MB, so this leaves room and still bounds the read.
constexpr qint64 kMaxWaveFileBytes = 8 * 1024 * 1024;

// Checked before it is decoded, so that no size from a header decides an
// allocation: the file is read whole (it is small), its header judged, and
// only then decoded from memory.
bool LoadClip(const QString& fileName, Clip& clip) {
  const std::optional<QByteArray> file = platform::ReadRegularFile(fileName, kMaxWaveFileBytes);
  if (!file) return false;
  const std::optional<WaveFormat> format = CheckWave(*file, kMaxClipMs);
  if (!format) return false;
  clip = DecodeWave(WaveBytes(*file), *format);
  return !clip.empty();
}

// Each file is read and converted once and kept while it stays the same
// file: the game plays the same six effects over and over.
struct CachedClip {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  std::shared_ptr<const Clip> clip;  // null: the file cannot be played
};
std::map<QString, CachedClip> gClips;
constexpr size_t kMaxCachedClips = 32;

bool SameFile(const CachedClip& cached, const struct stat& info) {
  return cached.device == info.st_dev && cached.inode == info.st_ino && cached.size == info.st_size &&
         cached.modified.tv_sec == info.st_mtim.tv_sec && cached.modified.tv_nsec == info.st_mtim.tv_nsec;
}

std::shared_ptr<const Clip> ClipFor(const QString& fileName) {
  struct stat info {};
  if (fileName.isEmpty() || ::stat(QFile::encodeName(fileName).constData(), &info) != 0) return nullptr;
  const auto found = gClips.find(fileName);
  if (found != gClips.end() && SameFile(found->second, info)) return found->second.clip;
  auto clip = std::make_shared<Clip>();
  std::shared_ptr<const Clip> loaded = LoadClip(fileName, *clip) ? std::move(clip) : nullptr;
  if (gClips.size() >= kMaxCachedClips && found == gClips.end()) gClips.clear();
  gClips[fileName] = CachedClip{info.st_dev, info.st_ino, info.st_size, info.st_mtim, loaded};
  return loaded;
}

// What plays when a file is missing and the caller wants a default: a short
// soft two-tone chirp, made here so that it needs no file of its own.
Clip DefaultClip() {
  constexpr double kSeconds = 0.22;
  const int frames = static_cast<int>(kSeconds * kDeviceRate);
  Clip clip(static_cast<size_t>(frames) * kDeviceChannels);
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kDeviceRate;
    const double freq = t < 0.09 ? 880.0 : 660.0;
    const double attack = std::min(1.0, t / 0.004);
    const double release = std::min(1.0, (kSeconds - t) / 0.03);
    const double sample = 0.3 * attack * release * std::sin(2 * M_PI * freq * t);
    const auto value = static_cast<std::int16_t>(std::lround(sample * 32767.0));
    for (int c = 0; c < kDeviceChannels; ++c) clip[static_cast<size_t>(i * kDeviceChannels + c)] = value;
  }
  return clip;
}

// A device that stalls or goes away cannot hold a blocking caller much past
// the clip's own length.
constexpr auto kGrace = std::chrono::seconds(1);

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
  // Without a device nothing needs reading.
  if (gChosen.tried && !gChosen.output) return false;

  std::shared_ptr<const Clip> clip = ClipFor(fileName);
  const bool loaded = clip != nullptr;
  if (!loaded) {
    if (flags & SND_NODEFAULT) {
      Stop();
      return false;
    }
    static const auto kDefault = std::make_shared<const Clip>(DefaultClip());
    clip = kDefault;
  }
  audio::Output* output = Output();
  if (!output) return false;
  const Clock::time_point deadline = Clock::now() + audio::Length(*clip) + kGrace;
  output->Play(clip);
  if (!async) {
    output->WaitUntilEnded(deadline);
    output->Stop();
  }
  return loaded;
}

bool SoundPlaying() { return !gRecorder && gChosen.output && gChosen.output->Playing(); }

bool SoundDeviceOpen() { return gChosen.output && gChosen.output->DeviceOpen(); }

std::vector<QString> SoundRecorder::Files() const {
  std::vector<QString> files;
  for (const auto& p : played)
    if (!p.file.isEmpty()) files.push_back(p.file);
  return files;
}

void SetSoundRecorder(SoundRecorder* recorder) { gRecorder = recorder; }

void ShutdownSound() {
  gChosen = Chosen{};
  gClips.clear();
}

}  // namespace sound

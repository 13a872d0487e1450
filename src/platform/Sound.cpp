#include "platform/Sound.h"

#include <QAbstractEventDispatcher>
#include <QFile>
#include <QTimer>
#include <SDL.h>
#include <dlfcn.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "platform/Files.h"
#include "platform/Wave.h"

namespace platform {
namespace {

SoundRecorder* gRecorder = nullptr;

// The device is open only while a sound plays: an open device wakes SDL's
// audio thread every buffer even when its queue is empty (pausing does not
// stop it), which would cost an idle game CPU time for nothing. Every clip is
// converted to one fixed format, so reopening is quick and never depends on
// the clip.
constexpr int kRate = 44100;
constexpr Uint8 kChannels = 2;
constexpr Uint16 kFormat = AUDIO_S16SYS;
// A small buffer (about 12 ms): a sound that is cut off still plays what the
// device has already taken, and closing the device lets two buffers drain,
// so this is how long a stop or a release holds the caller.
constexpr Uint16 kBufferFrames = 512;
constexpr int kBytesPerFrame = 2 * kChannels;

struct Device {
  bool tried = false;   // SDL is started once; without a device the run stays silent
  bool usable = false;  // SDL started, and a device can be had
  bool opened = false;  // a device has been opened in this run
  SDL_AudioDeviceID id = 0;
};
Device gDevice;
// Closes the device once an asynchronous sound has played out; it runs only
// while such a sound plays.
QTimer* gDrainTimer = nullptr;

// SDL is loaded with the first sound rather than linked: linked, it and the
// sound and display libraries it pulls in cost every start about 6 ms before
// main() runs, and memory for as long as the game stays silent.
#define QUINTARO_SDL_FUNCTIONS(X) X(BuildAudioCVT) X(ClearQueuedAudio) X(CloseAudioDevice) X(ConvertAudio) X(Delay) X(FreeWAV) X(GetAudioDeviceStatus) X(GetQueuedAudioSize) X(GetTicks64) X(InitSubSystem) X(LoadWAV_RW) X(OpenAudioDevice) X(PauseAudioDevice) X(QueueAudio) X(QuitSubSystem) X(RWFromConstMem) X(SetHint)

struct SdlLibrary {
#define QUINTARO_SDL_POINTER(name) decltype(&::SDL_##name) name = nullptr;
  QUINTARO_SDL_FUNCTIONS(QUINTARO_SDL_POINTER)
#undef QUINTARO_SDL_POINTER
};
SdlLibrary gSdl;

// Without the library, or with one that lacks a function, the game is silent.
bool LoadSdl() {
  void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!library) return false;
  bool complete = true;
#define QUINTARO_SDL_RESOLVE(name)                                                          \
  gSdl.name = reinterpret_cast<decltype(gSdl.name)>(dlsym(library, "SDL_" #name)); \
  complete = complete && gSdl.name != nullptr;
  QUINTARO_SDL_FUNCTIONS(QUINTARO_SDL_RESOLVE)
#undef QUINTARO_SDL_RESOLVE
  return complete;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card SDL falls back on ALSA, whose library prints each of
// its failures to stderr. To the game that case is plain silence, so the
// library's reports are switched off before SDL loads it; it stays loaded
// (SDL gets the same copy) so that the setting lasts.
void QuietAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(&IgnoreAlsaError);
}

// In 64 bits: frames times 1000 leaves 32 bits behind at about 17 MB.
int BytesMs(std::uint64_t bytes) { return static_cast<int>(bytes / kBytesPerFrame * 1000 / kRate); }

void CloseDevice() {
  if (gDrainTimer) gDrainTimer->stop();
  if (gDevice.id) gSdl.CloseAudioDevice(gDevice.id);
  gDevice.id = 0;
}

// A device that cannot be opened (no sound card, no sound server, a driver
// that refuses) is not an error to the player: the game just stays silent.
// SDL itself is started on the first sound and kept for the run.
bool StartSdl() {
  if (gDevice.tried) return gDevice.usable;
  gDevice.tried = true;
  QuietAlsa();
  if (!LoadSdl()) return false;
  // Without this SDL installs its own SIGINT/SIGTERM handlers, and the game
  // would no longer stop on Ctrl-C or a polite kill.
  gSdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  gSdl.SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quintaro");
  // A clip whose data ends early is damaged: better silent than half played.
  gSdl.SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
  gDevice.usable = gSdl.InitSubSystem(SDL_INIT_AUDIO) == 0;
  return gDevice.usable;
}

SDL_AudioDeviceID OpenDevice() {
  if (gDevice.id || !StartSdl()) return gDevice.id;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = kFormat;
  want.channels = kChannels;
  want.samples = kBufferFrames;
  gDevice.id = gSdl.OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (gDevice.id) {
    gDevice.opened = true;
    gSdl.PauseAudioDevice(gDevice.id, 0);
  } else if (!gDevice.opened) {
    // A driver that has never given a device will not give one later:
    // asking again before every sound would only slow the game down.
    gDevice.usable = false;
    gSdl.QuitSubSystem(SDL_INIT_AUDIO);
  }
  return gDevice.id;
}

// A clip in the device's format, ready to queue.
using Clip = std::vector<Uint8>;

// The largest file taken as a sound: four seconds at 192 kHz in stereo
// and 16 bits is about 3 MB, so this leaves room and still bounds the read.
constexpr qint64 kMaxWaveFileBytes = 8 * 1024 * 1024;
// What conversion may hold at once: the longest clip in the device's format
// several times over.
constexpr std::uint64_t kMaxWorkBytes = 64 * 1024 * 1024;

// Checked before SDL sees the file, so that no size from a header decides an
// allocation: the file is read whole (it is small), its header judged, and
// only then handed to SDL from memory.
bool LoadClip(const QString& fileName, Clip& clip) {
  const std::optional<QByteArray> file = ReadRegularFile(fileName, kMaxWaveFileBytes);
  if (!file || !CheckWave(*file, kMaxClipMs)) return false;
  SDL_RWops* memory = gSdl.RWFromConstMem(file->constData(), static_cast<int>(file->size()));
  if (!memory) return false;
  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!gSdl.LoadWAV_RW(memory, 1, &format, &data, &length)) return false;
  SDL_AudioCVT cvt{};
  const int needed =
      gSdl.BuildAudioCVT(&cvt, format.format, format.channels, format.freq, kFormat, kChannels, kRate);
  const std::uint64_t work = static_cast<std::uint64_t>(length) * static_cast<std::uint64_t>(std::max(cvt.len_mult, 1));
  bool ok = needed >= 0 && length > 0 && work <= kMaxWorkBytes;
  if (ok) {
    clip.assign(static_cast<size_t>(work), 0);
    std::memcpy(clip.data(), data, length);
    if (needed > 0) {
      cvt.buf = clip.data();
      cvt.len = static_cast<int>(length);
      ok = gSdl.ConvertAudio(&cvt) == 0;
      clip.resize(ok ? static_cast<size_t>(cvt.len_cvt) : 0);
    } else {
      clip.resize(length);
    }
  }
  gSdl.FreeWAV(data);
  return ok && !clip.empty();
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
  const int frames = static_cast<int>(kSeconds * kRate);
  Clip clip(static_cast<size_t>(frames) * kBytesPerFrame);
  auto* out = reinterpret_cast<Sint16*>(clip.data());
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double freq = t < 0.09 ? 880.0 : 660.0;
    const double attack = std::min(1.0, t / 0.004);
    const double release = std::min(1.0, (kSeconds - t) / 0.03);
    const double sample = 0.3 * attack * release * std::sin(2 * M_PI * freq * t);
    const auto value = static_cast<Sint16>(std::lround(sample * 32767.0));
    for (int c = 0; c < kChannels; ++c) out[i * kChannels + c] = value;
  }
  return clip;
}

int ClipMs(const Clip& clip) { return BytesMs(clip.size()); }

// Returns when the device has taken everything queued; closing it then lets
// the last buffer it took run out. A device that stalls or goes away cannot
// hold the caller much past the clip's own length.
void WaitUntilTaken(SDL_AudioDeviceID device, int clipMs) {
  const Uint64 deadline = gSdl.GetTicks64() + static_cast<Uint64>(clipMs) + 1000;
  while (gSdl.GetQueuedAudioSize(device) > 0 && gSdl.GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING &&
         gSdl.GetTicks64() < deadline)
    gSdl.Delay(2);
}

void CheckDrained();

void CheckDrainedIn(int ms) {
  if (!gDrainTimer) {
    gDrainTimer = new QTimer;
    gDrainTimer->setSingleShot(true);
    QObject::connect(gDrainTimer, &QTimer::timeout, &CheckDrained);
  }
  gDrainTimer->start(ms);
}

// The same end as a blocking play's, reached through the event loop. A
// device that has stopped taking sound (it went away) is closed as well.
void CheckDrained() {
  if (!gDevice.id) return;
  const Uint32 queued = gSdl.GetQueuedAudioSize(gDevice.id);
  if (queued > 0 && gSdl.GetAudioDeviceStatus(gDevice.id) == SDL_AUDIO_PLAYING)
    CheckDrainedIn(BytesMs(queued) + 2);
  else
    CloseDevice();
}

// A caller without an event loop (a tool, a thread of its own) keeps the
// device until the next sound or the exit.
void CloseWhenPlayed(int clipMs) {
  if (QAbstractEventDispatcher::instance()) CheckDrainedIn(clipMs);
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
    CloseDevice();
    return true;
  }
  if (!StartSdl()) return false;
  // A sound that follows another reuses the open device.
  if (gDevice.id) gSdl.ClearQueuedAudio(gDevice.id);

  std::shared_ptr<const Clip> loadedClip = ClipFor(fileName);
  const bool loaded = loadedClip != nullptr;
  if (!loaded) {
    if (flags & SND_NODEFAULT) {
      CloseDevice();
      return false;
    }
    static const Clip kDefault = DefaultClip();
    loadedClip = std::shared_ptr<const Clip>(&kDefault, [](const Clip*) {});
  }
  const Clip& clip = *loadedClip;
  const SDL_AudioDeviceID device = OpenDevice();
  if (!device) return false;
  if (gSdl.QueueAudio(device, clip.data(), static_cast<Uint32>(clip.size())) != 0) {
    CloseDevice();
    return false;
  }
  if (async) {
    CloseWhenPlayed(ClipMs(clip));
  } else {
    WaitUntilTaken(device, ClipMs(clip));
    CloseDevice();
  }
  return loaded;
}

bool SoundPlaying() {
  if (gRecorder || !gDevice.id) return false;
  return gSdl.GetQueuedAudioSize(gDevice.id) > 0;
}

bool SoundDeviceOpen() { return gDevice.id != 0; }

std::vector<QString> SoundRecorder::Files() const {
  std::vector<QString> files;
  for (const auto& p : played)
    if (!p.file.isEmpty()) files.push_back(p.file);
  return files;
}

void SetSoundRecorder(SoundRecorder* recorder) { gRecorder = recorder; }

void ShutdownSound() {
  CloseDevice();
  delete gDrainTimer;
  gDrainTimer = nullptr;
  gClips.clear();
  if (gDevice.usable) gSdl.QuitSubSystem(SDL_INIT_AUDIO);
  gDevice = Device{};
}

}  // namespace platform

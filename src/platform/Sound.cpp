#include "platform/Sound.h"

#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

namespace platform {
namespace {

SoundRecorder* gRecorder = nullptr;

// One output device for the whole run, in one fixed format: every clip is
// converted to it before it is queued, so a clip never has to wait for a
// device to be reopened.
constexpr int kRate = 44100;
constexpr Uint8 kChannels = 2;
constexpr Uint16 kFormat = AUDIO_S16SYS;
// A small buffer: a sound that is cut off still plays what the device has
// already taken, so this is how long a stopped sound lingers.
constexpr Uint16 kBufferFrames = 1024;
constexpr int kBytesPerFrame = 2 * kChannels;

struct Device {
  bool tried = false;  // opening is attempted once; no device means silence for the run
  SDL_AudioDeviceID id = 0;
};
Device gDevice;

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

int BufferMs() { return (kBufferFrames * 1000 + kRate - 1) / kRate; }

// A device that cannot be opened (no sound card, no sound server, a driver
// that refuses) is not an error to the player: the game just stays silent.
SDL_AudioDeviceID OpenDevice() {
  if (gDevice.tried) return gDevice.id;
  gDevice.tried = true;
  // Without this SDL installs its own SIGINT/SIGTERM handlers, and the game
  // would no longer stop on Ctrl-C or a polite kill.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quintaro");
  // A clip whose data ends early is damaged: better silent than half played.
  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
  QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = kFormat;
  want.channels = kChannels;
  want.samples = kBufferFrames;
  gDevice.id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (gDevice.id == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return 0;
  }
  SDL_PauseAudioDevice(gDevice.id, 0);
  return gDevice.id;
}

// A clip in the device's format, ready to queue.
using Clip = std::vector<Uint8>;

bool LoadClip(const QString& fileName, Clip& clip) {
  if (fileName.isEmpty()) return false;
  SDL_RWops* file = SDL_RWFromFile(fileName.toUtf8().constData(), "rb");
  if (!file) return false;
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(file, 1, &spec, &data, &length)) return false;
  SDL_AudioCVT cvt{};
  const int needed =
      SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, kFormat, kChannels, kRate);
  bool ok = needed >= 0 && length > 0;
  if (ok) {
    clip.assign(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult), 0);
    std::memcpy(clip.data(), data, length);
    if (needed > 0) {
      cvt.buf = clip.data();
      cvt.len = static_cast<int>(length);
      ok = SDL_ConvertAudio(&cvt) == 0;
      clip.resize(ok ? static_cast<size_t>(cvt.len_cvt) : 0);
    } else {
      clip.resize(length);
    }
  }
  SDL_FreeWAV(data);
  return ok && !clip.empty();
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

int ClipMs(const Clip& clip) {
  return static_cast<int>(clip.size() / kBytesPerFrame * 1000 / kRate);
}

// Returns when the device has played everything queued, then lets the last
// buffer it took run out. A device that stalls or goes away cannot hold the
// caller much past the clip's own length.
void WaitUntilPlayed(SDL_AudioDeviceID device, int clipMs) {
  const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(clipMs) + 1000;
  while (SDL_GetQueuedAudioSize(device) > 0 && SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING &&
         SDL_GetTicks64() < deadline)
    SDL_Delay(2);
  SDL_Delay(static_cast<Uint32>(BufferMs()));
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
  const SDL_AudioDeviceID device = OpenDevice();
  if (!device) return fileName.isEmpty();
  SDL_ClearQueuedAudio(device);
  if (fileName.isEmpty()) return true;

  Clip clip;
  const bool loaded = LoadClip(fileName, clip);
  if (!loaded) {
    if (flags & SND_NODEFAULT) return false;
    clip = DefaultClip();
  }
  if (SDL_QueueAudio(device, clip.data(), static_cast<Uint32>(clip.size())) != 0) return false;
  if (!async) WaitUntilPlayed(device, ClipMs(clip));
  return loaded;
}

bool SoundPlaying() {
  if (gRecorder || !gDevice.id) return false;
  return SDL_GetQueuedAudioSize(gDevice.id) > 0;
}

std::vector<QString> SoundRecorder::Files() const {
  std::vector<QString> files;
  for (const auto& p : played)
    if (!p.file.isEmpty()) files.push_back(p.file);
  return files;
}

void SetSoundRecorder(SoundRecorder* recorder) { gRecorder = recorder; }

void ShutdownSound() {
  if (gDevice.id) {
    SDL_CloseAudioDevice(gDevice.id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  gDevice = Device{};
}

}  // namespace platform

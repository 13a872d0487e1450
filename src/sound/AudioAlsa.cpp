// The sound card through ALSA's "default" device, where no sound server runs.
#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include "sound/AudioStream.h"
#include "sound/WaveDecode.h"

namespace sound::audio {
namespace {

// Loaded when the driver is first tried, as the server's library is.
#define QUINTARO_ALSA_FUNCTIONS(X)                                                                              \
  X(snd_lib_error_set_handler) X(snd_pcm_open) X(snd_pcm_set_params) X(snd_pcm_writei) X(snd_pcm_recover) \
  X(snd_pcm_delay) X(snd_pcm_state) X(snd_pcm_start) X(snd_pcm_drop) X(snd_pcm_prepare) X(snd_pcm_close)  \
  X(snd_pcm_nonblock)

struct AlsaLibrary {
#define QUINTARO_ALSA_POINTER(name) decltype(&::name) name = nullptr;
  QUINTARO_ALSA_FUNCTIONS(QUINTARO_ALSA_POINTER)
#undef QUINTARO_ALSA_POINTER
};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

const AlsaLibrary* Library() {
  static const AlsaLibrary* const library = []() -> const AlsaLibrary* {
    void* handle = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    static AlsaLibrary loaded;
    bool complete = true;
#define QUINTARO_ALSA_RESOLVE(name)                                               \
  loaded.name = reinterpret_cast<decltype(loaded.name)>(dlsym(handle, #name)); \
  complete = complete && loaded.name != nullptr;
    QUINTARO_ALSA_FUNCTIONS(QUINTARO_ALSA_RESOLVE)
#undef QUINTARO_ALSA_RESOLVE
    if (!complete) return nullptr;
    // Without a sound card the library prints each of its failures to
    // stderr. To the game that case is plain silence.
    loaded.snd_lib_error_set_handler(&IgnoreAlsaError);
    return &loaded;
  }();
  return library;
}

// The card's buffer: enough that a busy machine does not stutter, little
// enough that a cut-off is prompt.
constexpr unsigned kBufferUs = 50'000;

class AlsaSink final : public Sink {
 public:
  AlsaSink(const AlsaLibrary& alsa, snd_pcm_t* pcm) : FAlsa(alsa), FPcm(pcm) {}
  ~AlsaSink() override { FAlsa.snd_pcm_close(FPcm); }

  bool Write(const std::int16_t* samples, std::size_t frames) override {
    while (frames > 0) {
      const snd_pcm_sframes_t written = FAlsa.snd_pcm_writei(FPcm, samples, frames);
      if (written < 0) {
        // A buffer that ran dry (a busy machine) or a system that slept is
        // taken up again; anything else means the device has gone.
        if (FAlsa.snd_pcm_recover(FPcm, static_cast<int>(written), 1) < 0) return false;
        continue;
      }
      samples += written * kDeviceChannels;
      frames -= static_cast<std::size_t>(written);
    }
    return true;
  }

  std::int64_t Pending() override {
    switch (FAlsa.snd_pcm_state(FPcm)) {
      case SND_PCM_STATE_PREPARED:
        // A clip shorter than the buffer never fills it, which is what starts
        // the card by itself: start it by hand once the last of it is written.
        FAlsa.snd_pcm_start(FPcm);
        break;
      case SND_PCM_STATE_RUNNING: break;
      default:
        // Once the card has played everything it runs dry. Some plugins (the
        // one to a sound server among them) then go on reporting the delay
        // they last had, so the state is what tells.
        return 0;
    }
    snd_pcm_sframes_t delay = 0;
    if (FAlsa.snd_pcm_delay(FPcm, &delay) < 0) return 0;
    return delay;
  }

  void Discard() override {
    FAlsa.snd_pcm_drop(FPcm);
    FAlsa.snd_pcm_prepare(FPcm);
  }

 private:
  const AlsaLibrary& FAlsa;
  snd_pcm_t* FPcm;
};

std::unique_ptr<Sink> OpenAlsa(const AlsaLibrary& alsa) {
  snd_pcm_t* pcm = nullptr;
  // Opened without blocking: a card that another program holds, with no
  // mixing in front of it, would otherwise keep the game waiting until that
  // program lets go. Such a card means silence; the writes then block.
  if (alsa.snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
  if (alsa.snd_pcm_nonblock(pcm, 0) < 0) {
    alsa.snd_pcm_close(pcm);
    return nullptr;
  }
  // The library converts to what the card takes, when that is not this.
  if (alsa.snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, kDeviceChannels, kDeviceRate, 1,
                              kBufferUs) < 0) {
    alsa.snd_pcm_close(pcm);
    return nullptr;
  }
  return std::make_unique<AlsaSink>(alsa, pcm);
}

}  // namespace

std::unique_ptr<Output> MakeAlsaOutput() {
  const AlsaLibrary* alsa = Library();
  if (!alsa) return nullptr;
  return MakeStreamOutput([alsa] { return OpenAlsa(*alsa); });
}

}  // namespace sound::audio

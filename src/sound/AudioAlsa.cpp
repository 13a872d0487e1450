// The sound card through ALSA's "default" device, where no sound server runs.
#include <alsa/asoundlib.h>

#include "sound/AudioStream.h"
#include "sound/Library.h"

namespace sound::audio {
namespace {

struct TAlsa {
  QUINTARO_FUNCTION(snd_lib_error_set_handler);
  QUINTARO_FUNCTION(snd_pcm_open);
  QUINTARO_FUNCTION(snd_pcm_set_params);
  QUINTARO_FUNCTION(snd_pcm_writei);
  QUINTARO_FUNCTION(snd_pcm_recover);
  QUINTARO_FUNCTION(snd_pcm_wait);
  QUINTARO_FUNCTION(snd_pcm_delay);
  QUINTARO_FUNCTION(snd_pcm_state);
  QUINTARO_FUNCTION(snd_pcm_start);
  QUINTARO_FUNCTION(snd_pcm_drop);
  QUINTARO_FUNCTION(snd_pcm_prepare);
  QUINTARO_FUNCTION(snd_pcm_close);
};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

const TAlsa* Functions() {
  static const TAlsa* const functions = []() -> const TAlsa* {
    static TLibrary library("libasound.so.2");
    static TAlsa a;
    const bool complete = QUINTARO_GET(library, a, snd_lib_error_set_handler) &&
                          QUINTARO_GET(library, a, snd_pcm_open) && QUINTARO_GET(library, a, snd_pcm_set_params) &&
                          QUINTARO_GET(library, a, snd_pcm_writei) && QUINTARO_GET(library, a, snd_pcm_recover) &&
                          QUINTARO_GET(library, a, snd_pcm_wait) && QUINTARO_GET(library, a, snd_pcm_delay) &&
                          QUINTARO_GET(library, a, snd_pcm_state) && QUINTARO_GET(library, a, snd_pcm_start) &&
                          QUINTARO_GET(library, a, snd_pcm_drop) && QUINTARO_GET(library, a, snd_pcm_prepare) &&
                          QUINTARO_GET(library, a, snd_pcm_close);
    if (!complete) return nullptr;
    // Without a sound card the library prints each of its failures to
    // stderr. To the game that case is plain silence.
    a.snd_lib_error_set_handler(&IgnoreAlsaError);
    return &a;
  }();
  return functions;
}

// The card's buffer: enough that a busy machine does not stutter, little
// enough that a cut-off is prompt.
constexpr unsigned kBufferUs = 50'000;
// How long one wait for room may sleep: how soon a stop is seen.
constexpr int kTurnMs = 5;

class TAlsaSink final : public TSink {
 public:
  TAlsaSink(const TAlsa& alsa, snd_pcm_t* pcm, const TClipFormat& format, TStopAsked stop)
      : FAlsa(alsa), FPcm(pcm), FFormat(format), FStop(std::move(stop)) {}
  ~TAlsaSink() override { FAlsa.snd_pcm_close(FPcm); }

  TClipFormat Format() const override { return FFormat; }

  // The device stays in non-blocking mode: a card that another program
  // holds, or a plugin whose server stalls, cannot hold the thread.
  bool Write(const std::int16_t* samples, std::size_t frames) override {
    TClock::time_point progress = TClock::now();
    while (frames > 0) {
      if (FStop()) return true;
      const snd_pcm_sframes_t written = FAlsa.snd_pcm_writei(FPcm, samples, frames);
      if (written == -EAGAIN) {
        if (TClock::now() - progress > kStallAfter) return false;
        FAlsa.snd_pcm_wait(FPcm, kTurnMs);
        continue;
      }
      if (written < 0) {
        // A buffer that ran dry (a busy machine) or a system that slept is
        // taken up again; anything else means the device has gone.
        if (FAlsa.snd_pcm_recover(FPcm, static_cast<int>(written), 1) < 0) return false;
        continue;
      }
      samples += written * FFormat.channels;
      frames -= static_cast<std::size_t>(written);
      progress = TClock::now();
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
  const TAlsa& FAlsa;
  snd_pcm_t* FPcm;
  TClipFormat FFormat;
  TStopAsked FStop;
};

}  // namespace

TOpened OpenAlsa(const TClipFormat& format, const TStopAsked& stop) {
  const TClock::time_point loading = TClock::now();
  const TAlsa* alsa = Functions();
  const TClock::duration loaded = TClock::now() - loading;
  if (!alsa) return {nullptr, true};
  snd_pcm_t* pcm = nullptr;
  if (alsa->snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return {nullptr, true};
  // The plug layer converts the clip's rate and channels to what the card takes.
  if (alsa->snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED,
                               static_cast<unsigned>(format.channels), static_cast<unsigned>(format.rate), 1,
                               kBufferUs) < 0) {
    alsa->snd_pcm_close(pcm);
    return {nullptr, true};
  }
  return {std::make_unique<TAlsaSink>(*alsa, pcm, format, stop), false, loaded};
}

}  // namespace sound::audio

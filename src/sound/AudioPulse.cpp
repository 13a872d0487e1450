// A PulseAudio server (PipeWire's stands in for it on many desktops), through
// its simple blocking interface.
#include <dlfcn.h>
#include <pulse/simple.h>

#include <chrono>

#include "sound/AudioStream.h"
#include "sound/WaveDecode.h"

namespace sound::audio {
namespace {

// The library is loaded when the driver is first tried rather than linked:
// a game that is never heard, or one on a desktop without the server, never
// maps it and what it pulls in.
#define QUINTARO_PULSE_FUNCTIONS(X) X(pa_simple_new) X(pa_simple_free) X(pa_simple_write) X(pa_simple_flush) X(pa_simple_drain)

struct PulseLibrary {
#define QUINTARO_PULSE_POINTER(name) decltype(&::name) name = nullptr;
  QUINTARO_PULSE_FUNCTIONS(QUINTARO_PULSE_POINTER)
#undef QUINTARO_PULSE_POINTER
};

// Null when it is not installed or lacks a function; loaded once a run.
const PulseLibrary* Library() {
  static const PulseLibrary* const library = []() -> const PulseLibrary* {
    void* handle = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    static PulseLibrary loaded;
    bool complete = true;
#define QUINTARO_PULSE_RESOLVE(name)                                      \
  loaded.name = reinterpret_cast<decltype(loaded.name)>(dlsym(handle, #name)); \
  complete = complete && loaded.name != nullptr;
    QUINTARO_PULSE_FUNCTIONS(QUINTARO_PULSE_RESOLVE)
#undef QUINTARO_PULSE_RESOLVE
    return complete ? &loaded : nullptr;
  }();
  return library;
}

// The server holds about this much ahead of what is heard: enough that a
// busy machine does not stutter, little enough that a cut-off is prompt.
constexpr std::uint32_t kAheadMs = 40;

// The server's latency cannot tell when a clip has been heard: once the
// stream has run dry it still counts the sink's own. So the clip's length
// on the clock tells when its end is near, and a drain (which returns once
// the server has played everything) waits out the last of it.
class PulseSink final : public Sink {
 public:
  PulseSink(const PulseLibrary& pulse, pa_simple* stream) : FPulse(pulse), FStream(stream) {}
  ~PulseSink() override { FPulse.pa_simple_free(FStream); }

  bool Write(const std::int16_t* samples, std::size_t frames) override {
    if (FFrames == 0) FStart = std::chrono::steady_clock::now();
    FFrames += static_cast<std::int64_t>(frames);
    int error = 0;
    return FPulse.pa_simple_write(FStream, samples, frames * kDeviceChannels * sizeof(std::int16_t), &error) == 0;
  }

  std::int64_t Pending() override {
    const auto played = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - FStart);
    const std::int64_t left = FFrames - played.count() * kDeviceRate / 1'000'000;
    if (left > 0) return left;
    int error = 0;
    if (FFrames > 0) FPulse.pa_simple_drain(FStream, &error);
    FFrames = 0;
    return 0;
  }

  void Discard() override {
    int error = 0;
    FPulse.pa_simple_flush(FStream, &error);
    FFrames = 0;
  }

 private:
  const PulseLibrary& FPulse;
  pa_simple* FStream;
  std::chrono::steady_clock::time_point FStart{};
  std::int64_t FFrames = 0;  // written since the last drain or flush
};

std::unique_ptr<Sink> OpenPulse(const PulseLibrary& pulse) {
  const pa_sample_spec format{PA_SAMPLE_S16LE, kDeviceRate, kDeviceChannels};
  const std::uint32_t bytesAhead = kDeviceRate * kAheadMs / 1000 * kDeviceChannels * sizeof(std::int16_t);
  // Playback starts with the first frame: a click shorter than the buffer
  // must not wait for more that never comes. (Without any pre-buffering the
  // server would start before the first write and skip its beginning.)
  const std::uint32_t oneFrame = kDeviceChannels * sizeof(std::int16_t);
  const pa_buffer_attr buffer{static_cast<std::uint32_t>(-1), bytesAhead, oneFrame, static_cast<std::uint32_t>(-1),
                              static_cast<std::uint32_t>(-1)};
  int error = 0;
  pa_simple* stream =
      pulse.pa_simple_new(nullptr, "Quintaro", PA_STREAM_PLAYBACK, nullptr, "Sound effects", &format, nullptr, &buffer, &error);
  if (!stream) return nullptr;
  return std::make_unique<PulseSink>(pulse, stream);
}

}  // namespace

std::unique_ptr<Output> MakePulseOutput() {
  const PulseLibrary* pulse = Library();
  if (!pulse) return nullptr;
  return MakeStreamOutput([pulse] { return OpenPulse(*pulse); });
}

}  // namespace sound::audio

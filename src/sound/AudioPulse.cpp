// A PulseAudio server (PipeWire's stands in for it on many desktops), through
// its library's own main loop, which the playing thread runs itself: every
// wait has a time limit and looks at the stop, so that a server that is
// missing, late or hung never holds the thread for long.
#include <pulse/pulseaudio.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "sound/AudioStream.h"
#include "sound/Library.h"

namespace sound::audio {
namespace {

struct TPulse {
  QUINTARO_FUNCTION(pa_mainloop_new);
  QUINTARO_FUNCTION(pa_mainloop_free);
  QUINTARO_FUNCTION(pa_mainloop_get_api);
  QUINTARO_FUNCTION(pa_mainloop_prepare);
  QUINTARO_FUNCTION(pa_mainloop_poll);
  QUINTARO_FUNCTION(pa_mainloop_dispatch);
  QUINTARO_FUNCTION(pa_proplist_new);
  QUINTARO_FUNCTION(pa_proplist_sets);
  QUINTARO_FUNCTION(pa_proplist_free);
  QUINTARO_FUNCTION(pa_context_new_with_proplist);
  QUINTARO_FUNCTION(pa_context_connect);
  QUINTARO_FUNCTION(pa_context_get_state);
  QUINTARO_FUNCTION(pa_context_disconnect);
  QUINTARO_FUNCTION(pa_context_unref);
  QUINTARO_FUNCTION(pa_channel_map_init_extend);
  QUINTARO_FUNCTION(pa_stream_new_with_proplist);
  QUINTARO_FUNCTION(pa_stream_connect_playback);
  QUINTARO_FUNCTION(pa_stream_get_state);
  QUINTARO_FUNCTION(pa_stream_writable_size);
  QUINTARO_FUNCTION(pa_stream_write);
  QUINTARO_FUNCTION(pa_stream_flush);
  QUINTARO_FUNCTION(pa_stream_cork);
  QUINTARO_FUNCTION(pa_stream_drain);
  QUINTARO_FUNCTION(pa_stream_update_timing_info);
  QUINTARO_FUNCTION(pa_stream_get_latency);
  QUINTARO_FUNCTION(pa_stream_disconnect);
  QUINTARO_FUNCTION(pa_stream_unref);
  QUINTARO_FUNCTION(pa_operation_get_state);
  QUINTARO_FUNCTION(pa_operation_unref);
  QUINTARO_FUNCTION(pa_operation_cancel);
};

// Loaded with the first sound that goes to a server; null when not installed.
const TPulse* Functions() {
  static const TPulse* const functions = []() -> const TPulse* {
    static TLibrary library("libpulse.so.0");
    static TPulse p;
    const bool complete =
        QUINTARO_GET(library, p, pa_mainloop_new) && QUINTARO_GET(library, p, pa_mainloop_free) &&
        QUINTARO_GET(library, p, pa_mainloop_get_api) && QUINTARO_GET(library, p, pa_mainloop_prepare) &&
        QUINTARO_GET(library, p, pa_mainloop_poll) && QUINTARO_GET(library, p, pa_mainloop_dispatch) &&
        QUINTARO_GET(library, p, pa_proplist_new) && QUINTARO_GET(library, p, pa_proplist_sets) &&
        QUINTARO_GET(library, p, pa_proplist_free) && QUINTARO_GET(library, p, pa_context_new_with_proplist) &&
        QUINTARO_GET(library, p, pa_context_connect) && QUINTARO_GET(library, p, pa_context_get_state) &&
        QUINTARO_GET(library, p, pa_context_disconnect) && QUINTARO_GET(library, p, pa_context_unref) &&
        QUINTARO_GET(library, p, pa_channel_map_init_extend) && QUINTARO_GET(library, p, pa_stream_new_with_proplist) &&
        QUINTARO_GET(library, p, pa_stream_connect_playback) && QUINTARO_GET(library, p, pa_stream_get_state) &&
        QUINTARO_GET(library, p, pa_stream_writable_size) && QUINTARO_GET(library, p, pa_stream_write) &&
        QUINTARO_GET(library, p, pa_stream_flush) && QUINTARO_GET(library, p, pa_stream_cork) &&
        QUINTARO_GET(library, p, pa_stream_drain) && QUINTARO_GET(library, p, pa_stream_update_timing_info) &&
        QUINTARO_GET(library, p, pa_stream_get_latency) && QUINTARO_GET(library, p, pa_stream_disconnect) &&
        QUINTARO_GET(library, p, pa_stream_unref) && QUINTARO_GET(library, p, pa_operation_get_state) &&
        QUINTARO_GET(library, p, pa_operation_unref) && QUINTARO_GET(library, p, pa_operation_cancel);
    return complete ? &p : nullptr;
  }();
  return functions;
}

// The server holds this much ahead of what is heard, so that a busy machine,
// which may leave the playing thread unscheduled for tens of milliseconds,
// does not make the clip stutter. A cut-off or a new sound is not slowed by
// it: the server throws away what it holds.
constexpr int kAheadMs = 250;
// How long one turn of the loop may sleep: how soon a stop is seen.
constexpr auto kTurn = std::chrono::milliseconds(5);

// What a desktop's volume control shows for the stream.
constexpr const char* kAppName = "Quintaro";
constexpr const char* kAppId = "com.example.korvel52.quintaro";

class TPulseSink final : public TSink {
 public:
  TPulseSink(const TPulse& pa, const TClipFormat& format, TStopAsked stop)
      : FPa(pa), FFormat(format), FStop(std::move(stop)), FLoop(pa.pa_mainloop_new()) {}

  ~TPulseSink() override {
    ForgetDrain();
    // Closing the connection makes the server drop the stream with all it
    // holds, also one that stalls: nothing of it plays late.
    if (FStream) {
      FPa.pa_stream_disconnect(FStream);
      FPa.pa_stream_unref(FStream);
    }
    if (FContext) {
      FPa.pa_context_disconnect(FContext);
      FPa.pa_context_unref(FContext);
    }
    if (FLoop) FPa.pa_mainloop_free(FLoop);
  }

  enum class TResult { Ready, Refused, Failed };

  TResult Connect() {
    if (!FLoop) return TResult::Failed;
    const TClock::time_point deadline = TClock::now() + kOpenWithin;
    pa_proplist* app = FPa.pa_proplist_new();
    FPa.pa_proplist_sets(app, PA_PROP_APPLICATION_NAME, kAppName);
    FPa.pa_proplist_sets(app, PA_PROP_APPLICATION_ID, kAppId);
    FPa.pa_proplist_sets(app, PA_PROP_APPLICATION_ICON_NAME, kAppId);
    FContext = FPa.pa_context_new_with_proplist(FPa.pa_mainloop_get_api(FLoop), kAppName, app);
    FPa.pa_proplist_free(app);
    // No server is started for the game: one that does not run is silence.
    if (!FContext || FPa.pa_context_connect(FContext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
      return TResult::Refused;
    const auto contextState = [this] { return FPa.pa_context_get_state(FContext); };
    switch (
        WaitFor([&] { return contextState() == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(contextState()); }, deadline)) {
      case TWait::Done: break;
      case TWait::Late: return TResult::Failed;
    }
    // Refused (no server listens), or failed on the way.
    if (contextState() != PA_CONTEXT_READY) return TResult::Refused;

    const pa_sample_spec sampleFormat{PA_SAMPLE_S16LE, static_cast<std::uint32_t>(FFormat.rate),
                                      static_cast<std::uint8_t>(FFormat.channels)};
    pa_channel_map map{};
    // The speakers in the order a WAV file gives its channels.
    FPa.pa_channel_map_init_extend(&map, static_cast<unsigned>(FFormat.channels), PA_CHANNEL_MAP_WAVEEX);
    pa_proplist* what = FPa.pa_proplist_new();
    FPa.pa_proplist_sets(what, PA_PROP_MEDIA_ROLE, "game");
    FPa.pa_proplist_sets(what, PA_PROP_MEDIA_NAME, "Sound effects");
    FStream = FPa.pa_stream_new_with_proplist(FContext, "Sound effects", &sampleFormat, &map, what);
    FPa.pa_proplist_free(what);
    if (!FStream) return TResult::Failed;
    // Playback starts with the first frame, so that a click shorter than the
    // buffer does not wait for more that never comes; the stream starts
    // paused, and runs once its first write is in: a stream that runs on
    // its first frame alone runs dry before the rest of that write has
    // arrived, and the server then drops what comes late, the clip's start.
    const auto bytesAhead = static_cast<std::uint32_t>(FFormat.rate * kAheadMs / 1000 * FrameBytes());
    const pa_buffer_attr buffer{static_cast<std::uint32_t>(-1), bytesAhead, static_cast<std::uint32_t>(FrameBytes()),
                                static_cast<std::uint32_t>(-1), static_cast<std::uint32_t>(-1)};
    // The sink's own latency is left as the server sets it: asking for ours
    // (PA_STREAM_ADJUST_LATENCY) would set it from the buffer above.
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE |
                                                      PA_STREAM_START_CORKED);
    if (FPa.pa_stream_connect_playback(FStream, nullptr, &buffer, flags, nullptr, nullptr) < 0) return TResult::Failed;
    const auto streamState = [this] { return FPa.pa_stream_get_state(FStream); };
    if (WaitFor([&] { return streamState() == PA_STREAM_READY || !PA_STREAM_IS_GOOD(streamState()); }, deadline) !=
            TWait::Done ||
        streamState() != PA_STREAM_READY)
      return TResult::Failed;
    return TResult::Ready;
  }

  TClipFormat Format() const override { return FFormat; }

  bool Write(const std::int16_t* samples, std::size_t frames) override {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(samples);
    std::size_t left = frames * FrameBytes();
    TClock::time_point progress = TClock::now();
    while (left > 0) {
      if (FStop()) return true;
      if (!Healthy()) return false;
      const std::size_t room = FPa.pa_stream_writable_size(FStream);
      if (room == static_cast<std::size_t>(-1)) return false;
      std::size_t n = std::min(room, left);
      n -= n % FrameBytes();
      if (n > 0) {
        if (FPa.pa_stream_write(FStream, bytes, n, nullptr, 0, PA_SEEK_RELATIVE) < 0) return false;
        bytes += n;
        left -= n;
        progress = TClock::now();
        continue;
      }
      if (TClock::now() - progress > kStallAfter) return false;
      if (!Turn(kTurn)) return false;
    }
    FEndKnown = false;
    if (FPaused) {
      FPaused = false;
      if (pa_operation* run = FPa.pa_stream_cork(FStream, 0, nullptr, nullptr)) FPa.pa_operation_unref(run);
    }
    return Turn(std::chrono::milliseconds(0));
  }

  // The stream's latency, once the last of the clip has been written, says
  // when its last frame will be heard; once the stream has run dry it only
  // counts the sink's own, so it is read once, right after the writes.
  // PipeWire's stand-in for the server (seen with 0.3.65) plays a clip's
  // last part shorter than one of its periods only when drained, and leaves
  // that part out of the latency: let go at the latency's end, a clip lost
  // its last 5 to 12 ms. So the stream is drained as well, and the clip ends
  // once both have said so.
  std::int64_t Pending() override {
    if (!FEndKnown) {
      FEndKnown = true;
      FEnd = TClock::now();
      pa_operation* update = FPa.pa_stream_update_timing_info(FStream, nullptr, nullptr);
      if (!update) return 0;
      const TWait waited = WaitFor([&] { return FPa.pa_operation_get_state(update) != PA_OPERATION_RUNNING; },
                                   TClock::now() + kStallAfter);
      FPa.pa_operation_unref(update);
      pa_usec_t latency = 0;
      int negative = 0;
      if (waited != TWait::Done || FPa.pa_stream_get_latency(FStream, &latency, &negative) < 0) return 0;
      if (!negative) FEnd += std::chrono::microseconds(latency);
      FDrain = FPa.pa_stream_drain(FStream, nullptr, nullptr);
    }
    if (!Turn(std::chrono::milliseconds(0))) return 0;
    const TClock::time_point now = TClock::now();
    auto left = std::chrono::duration_cast<std::chrono::microseconds>(FEnd - now);
    if (FDrain) {
      // A server that never answers the drain costs the clip's end no more
      // than a stalled device would.
      if (FPa.pa_operation_get_state(FDrain) == PA_OPERATION_RUNNING && now < FEnd + kStallAfter)
        left = std::max<std::chrono::microseconds>(left, kTurn);
      else ForgetDrain();
    }
    return left.count() * FFormat.rate / 1'000'000;
  }

  void Discard() override {
    ForgetDrain();
    if (pa_operation* pause = FPa.pa_stream_cork(FStream, 1, nullptr, nullptr)) FPa.pa_operation_unref(pause);
    if (pa_operation* flush = FPa.pa_stream_flush(FStream, nullptr, nullptr)) FPa.pa_operation_unref(flush);
    FPaused = true;
    Turn(std::chrono::milliseconds(0));
    FEndKnown = false;
  }

 private:
  enum class TWait { Done, Late };

  std::size_t FrameBytes() const { return static_cast<std::size_t>(FFormat.channels) * sizeof(std::int16_t); }

  void ForgetDrain() {
    if (!FDrain) return;
    if (FPa.pa_operation_get_state(FDrain) == PA_OPERATION_RUNNING) FPa.pa_operation_cancel(FDrain);
    FPa.pa_operation_unref(FDrain);
    FDrain = nullptr;
  }

  bool Healthy() {
    return FPa.pa_context_get_state(FContext) == PA_CONTEXT_READY &&
           FPa.pa_stream_get_state(FStream) == PA_STREAM_READY;
  }

  // One turn of the loop: sends what is queued, takes what the server said,
  // sleeping at most `most` for it. False when the loop has failed.
  bool Turn(std::chrono::microseconds most) {
    if (FPa.pa_mainloop_prepare(FLoop, static_cast<int>(most.count())) < 0) return false;
    if (FPa.pa_mainloop_poll(FLoop) < 0) return false;
    return FPa.pa_mainloop_dispatch(FLoop) >= 0;
  }

  template <typename Done>
  TWait WaitFor(Done done, TClock::time_point deadline) {
    while (!done()) {
      if (FStop() || TClock::now() >= deadline || !Turn(kTurn)) return TWait::Late;
    }
    return TWait::Done;
  }

  const TPulse& FPa;
  TClipFormat FFormat;
  TStopAsked FStop;
  pa_mainloop* FLoop = nullptr;
  pa_context* FContext = nullptr;
  pa_stream* FStream = nullptr;
  bool FPaused = true;  // started paused; runs from its first write on
  bool FEndKnown = false;
  TClock::time_point FEnd{};
  pa_operation* FDrain = nullptr;  // the server's playing out of the clip's last part
};

// Whether something listens on the socket; without waiting, also for a
// server that is there but does not take its connections (that one counts,
// and keeps the clip waiting as any stalled server does).
bool Listens(const std::string& path) {
  sockaddr_un address{};
  if (path.size() >= sizeof(address.sun_path)) return true;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return true;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const bool listens = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 || errno == EAGAIN;
  ::close(fd);
  return listens;
}

}  // namespace

// The library's own choice of server, as far as a socket shows it: the
// first one PULSE_SERVER names, else the user's, else the system's. One
// reached otherwise (over the network) can only be known by trying.
bool PulseAnswers() {
  if (const char* named = std::getenv("PULSE_SERVER"); named && *named) {
    std::string first(named);
    first = first.substr(0, first.find_first_of(" \t"));
    if (!first.empty() && first.front() == '{') first.erase(0, first.find('}') + 1);
    if (first.rfind("unix:", 0) == 0) return Listens(first.substr(5));
    return first.empty() || first.front() != '/' || Listens(first);
  }
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return (runtime && *runtime && Listens(std::string(runtime) + "/pulse/native")) || Listens("/run/pulse/native") ||
         !(runtime && *runtime);
}

TOpened OpenPulse(const TClipFormat& format, const TStopAsked& stop) {
  const TClock::time_point loading = TClock::now();
  const TPulse* pa = Functions();
  const TClock::duration loaded = TClock::now() - loading;
  if (!pa) return {nullptr, true};
  auto sink = std::make_unique<TPulseSink>(*pa, format, stop);
  switch (sink->Connect()) {
    case TPulseSink::TResult::Ready: return {std::move(sink), false, loaded};
    case TPulseSink::TResult::Refused: return {nullptr, true};
    case TPulseSink::TResult::Failed: break;
  }
  return {};
}

}  // namespace sound::audio

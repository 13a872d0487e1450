#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "sound/AudioOutput.h"

// An output for a device fed by a thread of its own while a clip plays, which
// ends once the clip has been heard. The thread does every wait on the
// device; the caller only ever waits for the thread, and not for long.
namespace sound::audio {

// How long a device may take nothing before it counts as stalled and goes.
inline constexpr auto kStallAfter = std::chrono::milliseconds(200);
// How long the opening of a device may take. A server starts a stream in
// milliseconds; one that takes longer is late or hung.
inline constexpr auto kOpenWithin = std::chrono::seconds(1);
// After a device kept a clip waiting (it opened too slowly, or stalled), the
// next clips are silent for this long before one tries again, since trying
// would keep them waiting as well. After one that was not there (refused, or
// its connection lost) they are silent as long, unless the server's socket
// answers again: a server that restarts is heard at the next clip.
inline constexpr auto kRetryAfter = std::chrono::seconds(3);
// A clip whose device took longer than this to open is not played late; the
// next clip finds the server answering again.
inline constexpr auto kLateBy = std::chrono::milliseconds(150);

// Whether the clip has been cut off; a device's waits look at it often.
using TStopAsked = std::function<bool()>;

// An open device at one clip format. Used by one thread at a time.
class TSink {
 public:
  virtual ~TSink() = default;  // lets the device go, without waiting for it
  virtual TClipFormat Format() const = 0;
  // Hands the frames over, waiting for room; returns early when a stop is
  // asked. False when the device has failed, or has taken nothing for
  // kStallAfter.
  virtual bool Write(const std::int16_t* samples, std::size_t frames) = 0;
  // Frames handed over but not yet heard; zero or less once all have been.
  virtual std::int64_t Pending() = 0;
  // Throws away what has been handed over and not yet heard.
  virtual void Discard() = 0;
};

struct TOpened {
  std::unique_ptr<TSink> sink;  // null: no device
  bool refused = false;         // there is no such device (rather than a late one)
  // Spent mapping the driver's library (at the first sound; on a busy machine
  // tens of milliseconds): not the device's lateness, so it drops no clip.
  TClock::duration loading{};
};

// Opens a device for the format within kOpenWithin, giving up when a stop is
// asked. Called on the thread that plays the clip; the sink may keep `stop`.
using TSinkOpener = std::function<TOpened(const TClipFormat&, const TStopAsked& stop)>;

// Whether a device that was not there answers now, known in a few
// microseconds on the caller's thread (a connect to the server's socket).
using TAnswersNow = std::function<bool()>;

TOpened OpenPulse(const TClipFormat& format, const TStopAsked& stop);
TOpened OpenAlsa(const TClipFormat& format, const TStopAsked& stop);
// Whether the sound server the game would reach accepts a connection.
bool PulseAnswers();

// Without `answers`, a device that was not there waits out kRetryAfter.
std::unique_ptr<TOutput> MakeStreamOutput(TSinkOpener open, TAnswersNow answers = {});

}  // namespace sound::audio

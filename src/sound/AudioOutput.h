#pragma once
#include <chrono>
#include <memory>
#include <vector>

#include "sound/Clip.h"

// Where the sound effects go: one clip at a time, to a sound server, a sound
// card or a stand-in that only keeps time. Each kind loads its library only
// when it is first used.
namespace sound::audio {

using TClock = std::chrono::steady_clock;

class TOutput {
 public:
  virtual ~TOutput() = default;
  // Cuts off what plays and starts the clip; the device, when none is open,
  // is opened by the output's own thread, so the caller never waits for a
  // server that does not answer. False when it is known at once that the
  // clip cannot be heard (no device, or one tried too recently to try again).
  virtual bool Play(std::shared_ptr<const TClip> clip) = 0;
  // Cuts off what plays and lets the device go.
  virtual void Stop() = 0;
  // Whether some of the last clip is still to be heard.
  virtual bool Playing() = 0;
  // Whether a device is held. It is let go as soon as a clip has been heard,
  // so that an idle game keeps no device and no thread awake.
  virtual bool DeviceOpen() = 0;
  // Returns once the clip has been heard, or at the deadline.
  virtual void WaitUntilEnded(TClock::time_point deadline) = 0;
};

enum class TDriver { Dummy, Pulse, Alsa };

// The drivers to try, in order, for a value of QUINTARO_AUDIO_DRIVER (null
// when it is not set): a sound server, else the sound card; the stand-in
// only when it is asked for by name. A name we do not know gives none.
std::vector<TDriver> DriversFor(const char* requested);

// An output that plays on the first of the drivers that gives a device when
// a clip comes; null for no drivers.
std::unique_ptr<TOutput> OpenOutput(const std::vector<TDriver>& drivers);

// A stand-in that plays nothing and holds no device, but takes as long as
// the clip would to be heard, so that a game without sound keeps its pace.
std::unique_ptr<TOutput> MakeDummyOutput();

}  // namespace sound::audio

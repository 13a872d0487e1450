#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

// Where the sound effects go: one clip at a time, in the device's format
// (see WaveDecode.h), to a sound server, a sound card or a stand-in that only
// keeps time. Each kind loads its library only when it is first chosen.
namespace sound::audio {

// kDeviceRate frames a second, kDeviceChannels samples a frame.
using Samples = std::vector<std::int16_t>;
using Clock = std::chrono::steady_clock;

Clock::duration Length(const Samples& clip);

class Output {
 public:
  virtual ~Output() = default;
  // Opens the device ahead of a clip; false when none can be had now.
  virtual bool Prepare() = 0;
  // Cuts off what plays and starts the clip. A device that is not at hand is
  // opened by the output's own thread, so the caller never waits for it; a
  // clip for which none can be had is over at once.
  virtual void Play(std::shared_ptr<const Samples> clip) = 0;
  // Cuts off what plays and lets the device go.
  virtual void Stop() = 0;
  // Whether some of the last clip is still to be heard.
  virtual bool Playing() = 0;
  // Whether a device is held. It is let go as soon as a clip has been heard,
  // so that an idle game keeps no device and no thread awake.
  virtual bool DeviceOpen() = 0;
  // Returns once the clip has been heard, or at the deadline.
  virtual void WaitUntilEnded(Clock::time_point deadline) = 0;
};

enum class Driver { Dummy, Pulse, Alsa };

// The drivers to try, in order, for a value of QUINTARO_AUDIO_DRIVER (null
// when it is not set): a sound server, else the sound card; the stand-in
// only when it is asked for by name. A name we do not know gives none.
std::vector<Driver> DriversFor(const char* requested);

// The first of the drivers that gives a device now; null for none.
std::unique_ptr<Output> OpenOutput(const std::vector<Driver>& drivers);

// A stand-in that plays nothing and holds no device, but takes as long as
// the clip would to be heard, so that a game without sound keeps its pace.
std::unique_ptr<Output> MakeDummyOutput();
// Null when the library is not installed.
std::unique_ptr<Output> MakePulseOutput();
std::unique_ptr<Output> MakeAlsaOutput();

}  // namespace sound::audio

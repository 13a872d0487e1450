#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "sound/AudioOutput.h"

// An output for a device whose writes block until it has room: a thread of
// its own feeds the clip while it plays, and ends once it has been heard.
namespace sound::audio {

// An open device, at the device format. Used by one thread at a time.
class Sink {
 public:
  virtual ~Sink() = default;  // lets the device go
  // Blocks until the device has taken the frames; false when it has failed.
  virtual bool Write(const std::int16_t* samples, std::size_t frames) = 0;
  // Frames taken but not yet heard; zero or less once all have been, or
  // when the device cannot tell.
  virtual std::int64_t Pending() = 0;
  // Throws away what has been taken and not yet heard.
  virtual void Discard() = 0;
};

// Opens the device; null when there is none to be had. Called by Prepare on
// the caller's thread, and otherwise on the thread that plays the clip.
using SinkOpener = std::function<std::unique_ptr<Sink>()>;

std::unique_ptr<Output> MakeStreamOutput(SinkOpener open);

}  // namespace sound::audio

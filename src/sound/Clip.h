#pragma once
#include <chrono>
#include <cstdint>
#include <vector>

// A sound decoded and ready for the device: 16-bit samples at the file's own
// rate and channel count, which the sound server (or ALSA's plug layer)
// converts to what its device takes.
namespace sound {

struct TClipFormat {
  int rate = 44100;
  int channels = 2;
  bool operator==(const TClipFormat&) const = default;
};

struct TClip {
  TClipFormat format;
  std::vector<std::int16_t> samples;  // interleaved, format.channels a frame

  std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(format.channels); }
  std::chrono::microseconds Length() const {
    return std::chrono::microseconds(static_cast<std::int64_t>(Frames()) * 1'000'000 / format.rate);
  }
};

}  // namespace sound

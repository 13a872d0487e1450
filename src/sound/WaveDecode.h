#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// WAV files read without the toolkit: the header walked and judged, and the
// samples decoded into the one format the sound device is opened with.
namespace sound {

enum class WaveCoding { Pcm, Float, ALaw, MuLaw };

struct WaveFormat {
  WaveCoding coding = WaveCoding::Pcm;
  int bits = 0;  // of one sample as stored
  int channels = 0;
  int rate = 0;
  // The speakers the channels are meant for, in the file's order; 0 when the
  // file does not say, or says something that does not match its channels.
  std::uint32_t channelMask = 0;
  std::int64_t frames = 0;
  std::size_t dataOffset = 0;  // where the samples start in the file
  std::int64_t Milliseconds() const { return frames * 1000 / rate; }
};

// The clip's format when the file is PCM (8 to 32 bits), float (32 or 64),
// A-law or mu-law with 1 to 8 channels at 4 to 192 kHz, its data chunk lies
// whole inside the file and it lasts at most maxMs; nothing for anything else.
std::optional<WaveFormat> ReadWaveHeader(std::span<const std::uint8_t> file, int maxMs);

// The device's format: every clip is converted to it once, when it is read,
// so that opening the device never depends on the clip.
inline constexpr int kDeviceRate = 44100;
inline constexpr int kDeviceChannels = 2;

// The clip's samples at kDeviceRate, left and right interleaved, 16 bits
// signed. Empty when the file holds fewer samples than the format says: a
// clip cut short is damaged, and better silent than half played.
std::vector<std::int16_t> DecodeWave(std::span<const std::uint8_t> file, const WaveFormat& format);

}  // namespace sound

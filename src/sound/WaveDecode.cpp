#include "sound/WaveDecode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numeric>

namespace sound {
namespace {

constexpr int kPcm = 1, kFloat = 3, kALaw = 6, kMuLaw = 7, kExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;  // the most any sound device takes
constexpr int kMinRate = 4000, kMaxRate = 192000;

using Bytes = std::span<const std::uint8_t>;

std::uint16_t U16(Bytes b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); }
std::uint32_t U32(Bytes b, std::size_t at) { return U16(b, at) | std::uint32_t{U16(b, at + 2)} << 16; }
bool IdIs(Bytes b, std::size_t at, const char (&id)[5]) {
  return std::equal(id, id + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

std::optional<WaveCoding> CodingOf(int tag, int bits) {
  switch (tag) {
    case kPcm:
      if (bits == 8 || bits == 16 || bits == 24 || bits == 32) return WaveCoding::Pcm;
      break;
    case kFloat:
      if (bits == 32 || bits == 64) return WaveCoding::Float;
      break;
    case kALaw:
      if (bits == 8) return WaveCoding::ALaw;
      break;
    case kMuLaw:
      if (bits == 8) return WaveCoding::MuLaw;
      break;
    default: break;
  }
  return std::nullopt;
}

int TagOf(WaveCoding coding) {
  switch (coding) {
    case WaveCoding::Pcm: return kPcm;
    case WaveCoding::Float: return kFloat;
    case WaveCoding::ALaw: return kALaw;
    case WaveCoding::MuLaw: return kMuLaw;
  }
  return 0;
}

// --- decoding -------------------------------------------------------------

// The logarithmic codings' expansions (ITU-T G.711), on the 16-bit scale.
int ExpandMuLaw(std::uint8_t code) {
  const int u = ~code & 0xFF;
  const int magnitude = (((u & 0x0F) << 3) + 0x84) << ((u >> 4) & 7);
  return u & 0x80 ? 0x84 - magnitude : magnitude - 0x84;
}

int ExpandALaw(std::uint8_t code) {
  const int a = code ^ 0x55;
  const int exponent = (a >> 4) & 7;
  const int mantissa = a & 0x0F;
  const int magnitude = exponent == 0 ? (mantissa << 4) + 8 : ((mantissa << 4) + 0x108) << (exponent - 1);
  return a & 0x80 ? magnitude : -magnitude;
}

// One sample on the scale -1..1. Floats outside it (or not numbers at all)
// are clipped here, so that nothing later has to doubt them.
float Sample(const std::uint8_t* p, const WaveFormat& f) {
  switch (f.coding) {
    case WaveCoding::Pcm:
      switch (f.bits) {
        case 8: return (p[0] - 128) / 128.0f;
        case 16: return static_cast<std::int16_t>(p[0] | p[1] << 8) / 32768.0f;
        case 24: {
          const std::uint32_t u = p[0] | p[1] << 8 | std::uint32_t{p[2]} << 16;
          return static_cast<float>(static_cast<std::int32_t>(u << 8) / 256) / 8388608.0f;
        }
        default: {
          const std::uint32_t u = p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t{p[3]} << 24;
          return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(u)) / 2147483648.0);
        }
      }
    case WaveCoding::Float: {
      double value = 0;
      if (f.bits == 32) {
        std::uint32_t u = 0;
        for (int i = 3; i >= 0; --i) u = u << 8 | p[i];
        value = std::bit_cast<float>(u);
      } else {
        std::uint64_t u = 0;
        for (int i = 7; i >= 0; --i) u = u << 8 | p[i];
        value = std::bit_cast<double>(u);
      }
      if (std::isnan(value)) return 0.0f;
      return static_cast<float>(std::clamp(value, -1.0, 1.0));
    }
    case WaveCoding::ALaw: return ExpandALaw(p[0]) / 32768.0f;
    case WaveCoding::MuLaw: return ExpandMuLaw(p[0]) / 32768.0f;
  }
  return 0.0f;
}

// --- down-mix ---------------------------------------------------------------

// The speakers of the channel mask, by bit: front left, front right, centre,
// low frequencies, back left, back right, left and right of centre, back
// centre, side left, side right, then the top ones.
struct Gains {
  float left, right;
};
constexpr float kHalfPower = 0.70710678f;
constexpr std::array<Gains, 18> kSpeakerGains{{
    {1, 0}, {0, 1}, {kHalfPower, kHalfPower}, {0, 0},
    {kHalfPower, 0}, {0, kHalfPower}, {1, 0}, {0, 1},
    {0.5f, 0.5f}, {kHalfPower, 0}, {0, kHalfPower}, {0.5f, 0.5f},
    {kHalfPower, 0}, {0.5f, 0.5f}, {0, kHalfPower}, {kHalfPower, 0},
    {0.5f, 0.5f}, {0, kHalfPower},
}};

// Without a mask, the layouts a channel count usually means.
constexpr std::array<std::uint32_t, kMaxChannels + 1> kDefaultMasks{
    0, 0x4, 0x3, 0x7, 0x33, 0x37, 0x3F, 0x70F, 0x63F};

// What each channel gives the left and the right speaker. The low
// frequencies are left out, as a pair of speakers cannot play them apart;
// the rest is scaled down together so that channels that are all loud at
// once cannot clip, which keeps their balance.
std::vector<Gains> MixGains(const WaveFormat& f) {
  std::vector<Gains> gains;
  const std::uint32_t mask = f.channelMask ? f.channelMask : kDefaultMasks[static_cast<std::size_t>(f.channels)];
  for (int bit = 0; bit < 32 && static_cast<int>(gains.size()) < f.channels; ++bit)
    if (mask >> bit & 1) gains.push_back(bit < static_cast<int>(kSpeakerGains.size()) ? kSpeakerGains[bit] : Gains{0.5f, 0.5f});
  float left = 0, right = 0;
  for (const Gains& g : gains) {
    left += g.left;
    right += g.right;
  }
  const float scale = 1.0f / std::max({1.0f, left, right});
  for (Gains& g : gains) g = {g.left * scale, g.right * scale};
  return gains;
}

// The clip at its own rate: one channel for a mono clip, which both sides
// play alike (converting it once halves the work), else left and right
// interleaved.
struct Mixed {
  std::vector<float> samples;
  int width = 1;
};

Mixed Decode(const std::uint8_t* data, const WaveFormat& f) {
  const std::size_t bytes = static_cast<std::size_t>(f.bits / 8);
  const auto frames = static_cast<std::size_t>(f.frames);
  Mixed mixed;
  if (f.channels == 1) {
    mixed.samples.resize(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) mixed.samples[frame] = Sample(data + frame * bytes, f);
    return mixed;
  }
  const std::vector<Gains> gains = MixGains(f);
  mixed.width = 2;
  mixed.samples.resize(frames * 2);
  const std::uint8_t* p = data;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    float left = 0, right = 0;
    for (const Gains& g : gains) {
      const float s = Sample(p, f);
      left += g.left * s;
      right += g.right * s;
      p += bytes;
    }
    mixed.samples[2 * frame] = left;
    mixed.samples[2 * frame + 1] = right;
  }
  return mixed;
}

// --- rate conversion --------------------------------------------------------
//
// A windowed sinc: each output sample is the band-limited signal through the
// input samples, evaluated between them. The pass band ends a little under
// the lower rate's half (where the lower of the two rates can still carry a
// tone), so that going down in rate leaves no mirrored tones behind. Linear
// interpolation would be simpler, but a clip recorded at 96 kHz or 8 kHz
// would then whistle or buzz with such mirror images.

constexpr int kZeroCrossings = 24;    // each side of the centre
constexpr double kKaiserBeta = 8.0;   // about 80 dB of rejection
constexpr double kPassBand = 0.45;    // of the lower rate, per sample
// Positions between two input frames that get weights of their own. A rate
// ratio with more (an odd rate such as 44101 Hz) takes the nearest: that
// moves a sample by at most 1/4096 of a frame, an error some 70 dB under a
// tone near the top of the band and 90 under one at 1 kHz, where weighing
// each position afresh took seconds for a four-second clip, on the game's
// thread.
constexpr std::int64_t kMaxPhases = 2048;

double BesselI0(double x) {
  double sum = 1, term = 1;
  for (int k = 1; k < 50 && term > 1e-12 * sum; ++k) {
    term *= (x / (2 * k)) * (x / (2 * k));
    sum += term;
  }
  return sum;
}

class Resampler {
 public:
  Resampler(int inRate, int outRate) : FIn(inRate), FOut(outRate) {
    const std::int64_t common = std::gcd(FIn, FOut);
    FStep = FIn / common;
    FPhases = FOut / common;
    FCutoff = kPassBand * std::min(1.0, static_cast<double>(FOut) / FIn);
    FHalfWidth = static_cast<int>(std::ceil(kZeroCrossings / (2 * FCutoff)));
    // Rounded, the last position is a whole frame on: one row more.
    FRows = FPhases <= kMaxPhases ? FPhases : kMaxPhases + 1;
    const std::int64_t scale = std::min(FPhases, kMaxPhases);
    FTable.resize(static_cast<std::size_t>(FRows * Taps()));
    for (std::int64_t row = 0; row < FRows; ++row)
      Weights(static_cast<double>(row) / scale, &FTable[static_cast<std::size_t>(row * Taps())]);
  }

  // `width` channels interleaved in, as many out.
  Mixed Run(const Mixed& clip, std::int64_t frames) const {
    const std::int64_t outFrames = (frames * FOut + FIn - 1) / FIn;
    const int width = clip.width;
    Mixed out;
    out.width = width;
    out.samples.resize(static_cast<std::size_t>(outFrames * width));
    const float* in = clip.samples.data();
    float* to = out.samples.data();
    for (std::int64_t j = 0; j < outFrames; ++j) {
      // Output frame j lies at input position j * FIn / FOut, kept exact as
      // a whole number of input frames and a phase.
      const std::int64_t at = j * FStep / FPhases;
      const std::int64_t phase = j * FStep % FPhases;
      const std::int64_t row = FPhases <= kMaxPhases ? phase : (phase * 2 * kMaxPhases + FPhases) / (2 * FPhases);
      const float* w = &FTable[static_cast<std::size_t>(row * Taps())];
      const std::int64_t first = at - FHalfWidth + 1;
      const std::int64_t from = std::max<std::int64_t>(first, 0);
      const std::int64_t until = std::min<std::int64_t>(first + Taps(), frames);
      const float* weight = w + (from - first);
      if (width == 1) {
        float sum = 0;
        for (const float* s = in + from; s < in + until; ++s) sum += *weight++ * *s;
        *to++ = sum;
      } else {
        float left = 0, right = 0;
        for (const float* s = in + 2 * from; s < in + 2 * until; s += 2, ++weight) {
          left += *weight * s[0];
          right += *weight * s[1];
        }
        *to++ = left;
        *to++ = right;
      }
    }
    return out;
  }

 private:
  int Taps() const { return 2 * FHalfWidth; }

  // The weights of the input frames around a point `fraction` of the way
  // from one input frame to the next, scaled so that they add up to one: a
  // steady level stays exactly that level.
  void Weights(double fraction, float* w) const {
    double sum = 0;
    for (int i = 0; i < Taps(); ++i) {
      const double distance = (i - FHalfWidth + 1) - fraction;  // in input frames
      const double x = 2 * FCutoff * distance;                  // in zero crossings
      const double sinc = x == 0 ? 1.0 : std::sin(M_PI * x) / (M_PI * x);
      const double edge = distance / FHalfWidth;
      const double window = std::abs(edge) >= 1 ? 0.0 : BesselI0(kKaiserBeta * std::sqrt(1 - edge * edge)) / BesselI0(kKaiserBeta);
      w[i] = static_cast<float>(sinc * window);
      sum += w[i];
    }
    for (int i = 0; i < Taps(); ++i) w[i] = static_cast<float>(w[i] / sum);
  }

  std::int64_t FIn, FOut;
  std::int64_t FStep = 1, FPhases = 1;
  double FCutoff = kPassBand;
  int FHalfWidth = 1;
  std::int64_t FRows = 1;
  std::vector<float> FTable;  // the weights of each position, a row of Taps() each
};

std::vector<std::int16_t> ToDevice(const Mixed& clip) {
  const std::size_t frames = clip.samples.size() / static_cast<std::size_t>(clip.width);
  std::vector<std::int16_t> out(frames * kDeviceChannels);
  for (std::size_t i = 0; i < frames * kDeviceChannels; ++i) {
    const float sample = clip.samples[clip.width == 1 ? i / kDeviceChannels : i];
    const long value = std::lround(static_cast<double>(sample) * 32768.0);
    out[i] = static_cast<std::int16_t>(std::clamp<long>(value, -32768, 32767));
  }
  return out;
}

}  // namespace

std::optional<WaveFormat> ReadWaveHeader(Bytes file, int maxMs) {
  if (file.size() < 12 || !IdIs(file, 0, "RIFF") || !IdIs(file, 8, "WAVE")) return std::nullopt;
  std::optional<WaveFormat> format;
  int blockAlign = 0;
  // Chunks are walked in 64 bits: a size near 4 GB must not wrap round.
  const std::int64_t end = static_cast<std::int64_t>(file.size());
  std::int64_t at = 12;
  while (at + 8 <= end) {
    const auto where = static_cast<std::size_t>(at);
    const std::int64_t size = U32(file, where + 4);
    const std::int64_t body = at + 8;
    const auto start = static_cast<std::size_t>(body);
    if (body + size > end) return std::nullopt;  // a chunk past the end: cut short or lying
    if (IdIs(file, where, "fmt ")) {
      if (size < 16 || format) return std::nullopt;
      int tag = U16(file, start);
      const int channels = U16(file, start + 2);
      const std::int64_t rate = U32(file, start + 4);
      blockAlign = U16(file, start + 12);
      const int bits = U16(file, start + 14);
      std::uint32_t mask = 0;
      if (tag == kExtensible) {
        if (size < 40) return std::nullopt;
        mask = U32(file, start + 20);
        tag = U16(file, start + 24);  // the sub-format's first two bytes name the coding
      }
      const std::optional<WaveCoding> coding = CodingOf(tag, bits);
      if (!coding || channels < 1 || channels > kMaxChannels || rate < kMinRate || rate > kMaxRate ||
          blockAlign != channels * bits / 8)
        return std::nullopt;
      // A mask that names other than as many speakers as there are channels
      // cannot be followed; the usual layout serves better.
      if (std::popcount(mask) != channels) mask = 0;
      format = WaveFormat{*coding, bits, channels, static_cast<int>(rate), mask, 0, 0};
    } else if (IdIs(file, where, "data")) {
      if (!format) return std::nullopt;
      format->frames = size / blockAlign;
      format->dataOffset = start;
      if (format->frames == 0 || format->Milliseconds() > maxMs) return std::nullopt;
      return format;
    }
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  return std::nullopt;
}

std::vector<std::int16_t> DecodeWave(Bytes file, const WaveFormat& format) {
  if (format.channels < 1 || format.channels > kMaxChannels || format.rate < kMinRate || format.rate > kMaxRate ||
      format.frames <= 0 || CodingOf(TagOf(format.coding), format.bits) != format.coding)
    return {};
  const std::uint64_t bytes =
      static_cast<std::uint64_t>(format.frames) * static_cast<std::uint64_t>(format.channels * format.bits / 8);
  if (format.dataOffset > file.size() || bytes > file.size() - format.dataOffset) return {};
  const Mixed clip = Decode(file.data() + format.dataOffset, format);
  if (format.rate == kDeviceRate) return ToDevice(clip);
  return ToDevice(Resampler(format.rate, kDeviceRate).Run(clip, format.frames));
}

}  // namespace sound

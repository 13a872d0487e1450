// WAV samples into the device's format: every coding the header check lets
// through, the rates it allows, the down-mix of up to eight channels, and
// files whose data ends early. A known tone must come out at the level and
// pitch it went in with.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "sound/WaveDecode.h"

using namespace sound;

namespace {

using Bytes = std::vector<std::uint8_t>;

void PutLe(Bytes& b, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutId(Bytes& b, const char* id) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(id[i]));
}

constexpr unsigned kPcmTag = 1, kFloatTag = 3, kALawTag = 6, kMuLawTag = 7, kExtensibleTag = 0xFFFE;

struct Layout {
  unsigned tag;  // the coding; stored as the sub-format when extensible
  int bits;
  int channels;
  int rate;
  bool extensible = false;
  std::uint32_t mask = 0;
};

// A whole file; `claimedBytes` lets the data chunk's size promise more than
// it holds.
Bytes WavFile(const Layout& l, const Bytes& data, std::int64_t claimedBytes = -1) {
  const unsigned block = static_cast<unsigned>(l.channels * l.bits / 8);
  Bytes fmt;
  PutLe(fmt, l.extensible ? kExtensibleTag : l.tag, 2);
  PutLe(fmt, static_cast<unsigned>(l.channels), 2);
  PutLe(fmt, static_cast<unsigned>(l.rate), 4);
  PutLe(fmt, static_cast<unsigned>(l.rate) * block, 4);
  PutLe(fmt, block, 2);
  PutLe(fmt, static_cast<unsigned>(l.bits), 2);
  if (l.extensible) {
    PutLe(fmt, 22, 2);
    PutLe(fmt, static_cast<unsigned>(l.bits), 2);
    PutLe(fmt, l.mask, 4);
    PutLe(fmt, l.tag, 2);
    const std::uint8_t guidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    fmt.insert(fmt.end(), guidTail, guidTail + 14);
  }
  Bytes file;
  PutId(file, "RIFF");
  PutLe(file, 4 + 8 + fmt.size() + 8 + data.size(), 4);
  PutId(file, "WAVE");
  PutId(file, "fmt ");
  PutLe(file, fmt.size(), 4);
  file.insert(file.end(), fmt.begin(), fmt.end());
  PutId(file, "data");
  PutLe(file, claimedBytes < 0 ? data.size() : static_cast<std::uint64_t>(claimedBytes), 4);
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

// One sample, -1..1, in a linear coding.
void PutSample(Bytes& b, const Layout& l, double v) {
  if (l.tag == kFloatTag) {
    if (l.bits == 32) PutLe(b, std::bit_cast<std::uint32_t>(static_cast<float>(v)), 4);
    else PutLe(b, std::bit_cast<std::uint64_t>(v), 8);
    return;
  }
  const double full = std::ldexp(1.0, l.bits - 1);
  const auto value = static_cast<std::int64_t>(std::clamp(std::lround(v * full), -static_cast<long>(full),
                                                          static_cast<long>(full) - 1));
  if (l.bits == 8) b.push_back(static_cast<std::uint8_t>(value + 128));
  else PutLe(b, static_cast<std::uint64_t>(value), l.bits / 8);
}

// `seconds` of a sine in every channel, or only in `only` when it is given.
Bytes Tone(const Layout& l, double hz, double level, double seconds, int only = -1) {
  Bytes data;
  const int frames = static_cast<int>(seconds * l.rate);
  for (int i = 0; i < frames; ++i) {
    const double v = level * std::sin(2 * M_PI * hz * i / l.rate);
    for (int c = 0; c < l.channels; ++c) PutSample(data, l, only < 0 || c == only ? v : 0.0);
  }
  return WavFile(l, data);
}

std::vector<std::int16_t> Decode(const Bytes& file) {
  const auto format = ReadWaveHeader(file, 4000);
  if (!format) {
    ADD_FAILURE() << "the header was refused";
    return {};
  }
  return DecodeWave(file, *format);
}

// One channel of the device's samples, on the scale -1..1, without the first
// and last 10 ms, where the tone starts and stops.
std::vector<double> Middle(const std::vector<std::int16_t>& stereo, int channel) {
  std::vector<double> out;
  const std::size_t frames = stereo.size() / 2, edge = kDeviceRate / 100;
  for (std::size_t i = edge; i + edge < frames; ++i) out.push_back(stereo[2 * i + channel] / 32768.0);
  return out;
}

double Peak(const std::vector<double>& s) {
  double peak = 0;
  for (double v : s) peak = std::max(peak, std::abs(v));
  return peak;
}

double Rms(const std::vector<double>& s) {
  double sum = 0;
  for (double v : s) sum += v * v;
  return s.empty() ? 0 : std::sqrt(sum / s.size());
}

// The pitch from the rising zero crossings.
double Hz(const std::vector<double>& s) {
  int first = -1, last = -1, crossings = 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (s[i - 1] < 0 && s[i] >= 0) {
      if (first < 0) first = static_cast<int>(i);
      last = static_cast<int>(i);
      ++crossings;
    }
  }
  return crossings < 2 ? 0 : (crossings - 1) * static_cast<double>(kDeviceRate) / (last - first);
}

TEST(DecodeWave, EveryLinearCodingKeepsATonesLevelAndPitch) {
  const struct {
    const char* what;
    Layout layout;
    double tolerance;  // of full scale, from the coding's resolution
  } cases[] = {
      {"8-bit", {kPcmTag, 8, 1, 44100}, 0.01},
      {"16-bit", {kPcmTag, 16, 1, 44100}, 0.001},
      {"24-bit", {kPcmTag, 24, 1, 44100}, 0.001},
      {"32-bit", {kPcmTag, 32, 1, 44100}, 0.001},
      {"float", {kFloatTag, 32, 1, 44100}, 0.001},
      {"double", {kFloatTag, 64, 1, 44100}, 0.001},
      {"extensible 16-bit", {kPcmTag, 16, 1, 44100, true, 0x4}, 0.001},
      {"extensible float, stereo", {kFloatTag, 32, 2, 44100, true, 0x3}, 0.001},
      {"stereo 24-bit", {kPcmTag, 24, 2, 44100}, 0.001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::int16_t> out = Decode(Tone(c.layout, 1000, 0.5, 0.1));
    ASSERT_EQ(out.size(), 2u * 4410);
    for (int channel : {0, 1}) {
      const std::vector<double> s = Middle(out, channel);
      EXPECT_NEAR(Peak(s), 0.5, c.tolerance + 0.002);  // the peak falls between samples
      EXPECT_NEAR(Hz(s), 1000, 5);
    }
  }
}

TEST(DecodeWave, LogarithmicCodingsExpandToTheirLevels) {
  const struct {
    const char* what;
    unsigned tag;
    std::uint8_t code;
    int level;  // on the 16-bit scale
  } cases[] = {
      {"mu-law zero", kMuLawTag, 0xFF, 0},        {"mu-law most negative", kMuLawTag, 0x00, -32124},
      {"mu-law most positive", kMuLawTag, 0x80, 32124}, {"mu-law small", kMuLawTag, 0xFE, 8},
      {"A-law smallest positive", kALawTag, 0xD5, 8},  {"A-law smallest negative", kALawTag, 0x55, -8},
      {"A-law most positive", kALawTag, 0xAA, 32256},  {"A-law most negative", kALawTag, 0x2A, -32256},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::int16_t> out = Decode(WavFile({c.tag, 8, 1, 44100}, Bytes(441, c.code)));
    ASSERT_EQ(out.size(), 2u * 441);
    EXPECT_EQ(out[400], c.level);
    EXPECT_EQ(out[401], c.level);
  }
}

TEST(DecodeWave, EveryRateComesToTheDeviceRateWithItsLengthLevelAndPitch) {
  // The last ones have no small ratio to the device's rate.
  for (int rate : {4000, 8000, 11025, 16000, 22050, 32000, 44100, 48000, 88200, 96000, 192000, 44101, 4015, 191995}) {
    SCOPED_TRACE(rate);
    const std::vector<std::int16_t> out = Decode(Tone({kPcmTag, 16, 1, rate}, 440, 0.5, 0.2));
    EXPECT_NEAR(static_cast<double>(out.size()) / 2, 0.2 * kDeviceRate, 1.0);
    const std::vector<double> s = Middle(out, 0);
    EXPECT_NEAR(Peak(s), 0.5, 0.01);
    EXPECT_NEAR(Hz(s), 440, 2);
  }
}

// Above half the device's rate a tone cannot be played; converted naively it
// would come back as another, lower one.
TEST(DecodeWave, TonesTheDeviceCannotCarryAreFilteredNotMirrored) {
  const struct {
    int rate;
    double hz;
    double minRms, maxRms;  // of the output, for an input at 0.5 (RMS 0.354)
  } cases[] = {
      {96000, 30000, 0, 0.0035},  // would come back at 14.1 kHz
      {48000, 23000, 0, 0.0035},  // just past the half: 21.1 kHz
      {192000, 60000, 0, 0.0035},
      {96000, 15000, 0.34, 0.37},  // well inside: kept
      {22050, 9000, 0.34, 0.37},
      {47999, 23000, 0, 0.0035},  // no small ratio to the device's rate
      {47999, 15000, 0.34, 0.37},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hz << " Hz at " << c.rate);
    const std::vector<double> s = Middle(Decode(Tone({kPcmTag, 16, 1, c.rate}, c.hz, 0.5, 0.1)), 0);
    EXPECT_GE(Rms(s), c.minRms);
    EXPECT_LE(Rms(s), c.maxRms);
  }
}

TEST(DecodeWave, ChannelsMixDownToTheirSideAndNeverClip) {
  const struct {
    const char* what;
    Layout layout;
    int toned;  // the one channel with the tone
    bool left, right;
  } cases[] = {
      {"mono plays on both sides", {kPcmTag, 16, 1, 44100}, 0, true, true},
      {"stereo left", {kPcmTag, 16, 2, 44100}, 0, true, false},
      {"stereo right", {kPcmTag, 16, 2, 44100}, 1, false, true},
      {"three: the centre", {kPcmTag, 16, 3, 44100}, 2, true, true},
      {"quad: back right", {kPcmTag, 16, 4, 44100}, 3, false, true},
      {"5.1: front left", {kPcmTag, 16, 6, 44100}, 0, true, false},
      {"5.1: the low frequencies are not played", {kPcmTag, 16, 6, 44100}, 3, false, false},
      {"7.1: side left", {kPcmTag, 16, 8, 44100}, 6, true, false},
      {"7.1: side right", {kPcmTag, 16, 8, 44100}, 7, false, true},
      {"masked: side right and left", {kPcmTag, 16, 2, 44100, true, 0x600}, 1, false, true},
      {"masked mono, front left", {kPcmTag, 16, 1, 44100, true, 0x1}, 0, true, true},
      {"a mask that does not fit: the usual layout", {kPcmTag, 16, 2, 44100, true, 0x7}, 0, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::int16_t> out = Decode(Tone(c.layout, 500, 0.5, 0.1, c.toned));
    const double left = Peak(Middle(out, 0)), right = Peak(Middle(out, 1));
    EXPECT_EQ(left > 0.1, c.left) << left;
    EXPECT_EQ(right > 0.1, c.right) << right;
    if (c.left && c.right) {
      EXPECT_NEAR(left, right, 0.001);
    }
    if (!c.left) {
      EXPECT_LT(left, 0.001);
    }
    if (!c.right) {
      EXPECT_LT(right, 0.001);
    }
  }
  // Every channel loud at once: turned down together rather than clipped.
  for (int channels = 2; channels <= 8; ++channels) {
    SCOPED_TRACE(channels);
    const std::vector<std::int16_t> out = Decode(Tone({kPcmTag, 16, channels, 44100}, 500, 0.9, 0.1));
    const double peak = std::max(Peak(Middle(out, 0)), Peak(Middle(out, 1)));
    EXPECT_LE(peak, 0.9 + 0.002);
    EXPECT_GT(peak, 0.25);
  }
}

TEST(DecodeWave, DataThatEndsEarlyIsNotPlayedInPart) {
  const Layout mono16{kPcmTag, 16, 1, 44100};
  const Bytes data(2 * 441, 0);
  // The data chunk promises more than the file holds.
  EXPECT_FALSE(ReadWaveHeader(WavFile(mono16, data, 2 * 4410), 4000).has_value());
  // A format that claims more frames than the bytes behind it.
  const Bytes file = WavFile(mono16, data);
  auto format = ReadWaveHeader(file, 4000);
  ASSERT_TRUE(format.has_value());
  EXPECT_EQ(DecodeWave(file, *format).size(), 2u * 441);
  format->frames += 1;
  EXPECT_TRUE(DecodeWave(file, *format).empty());
  format->frames -= 1;
  format->dataOffset = file.size();
  EXPECT_TRUE(DecodeWave(file, *format).empty());
  // A last frame begun but not finished is left out, not read past.
  Bytes odd = data;
  odd.push_back(0x7F);
  const Layout stereo16{kPcmTag, 16, 2, 44100};
  const Bytes oddFile = WavFile(stereo16, odd);
  const auto oddFormat = ReadWaveHeader(oddFile, 4000);
  ASSERT_TRUE(oddFormat.has_value());
  EXPECT_EQ(oddFormat->frames, 220);
  EXPECT_EQ(DecodeWave(oddFile, *oddFormat).size(), 2u * 220);
}

TEST(DecodeWave, FloatsThatAreNotNumbersOrTooLoudAreClipped) {
  const float values[] = {NAN, INFINITY, -INFINITY, 1e30f, -1e30f, 0.25f};
  const std::int16_t expected[] = {0, 32767, -32768, 32767, -32768, 8192};
  Bytes data;
  for (float v : values) PutLe(data, std::bit_cast<std::uint32_t>(v), 4);
  const std::vector<std::int16_t> out = Decode(WavFile({kFloatTag, 32, 1, 44100}, data));
  ASSERT_EQ(out.size(), 2 * std::size(values));
  for (std::size_t i = 0; i < std::size(values); ++i) EXPECT_EQ(out[2 * i], expected[i]) << values[i];

  // One such sample in a tone that goes through the rate conversion spoils
  // no more than its own moment.
  const Layout f32{kFloatTag, 32, 1, 22050};
  Bytes tone;
  for (int i = 0; i < 2205; ++i)
    PutLe(tone, std::bit_cast<std::uint32_t>(i == 1000 ? NAN : static_cast<float>(0.5 * std::sin(i * 0.1))), 4);
  const std::vector<double> s = Middle(Decode(WavFile(f32, tone)), 0);
  EXPECT_LT(Peak(s), 0.6);
  EXPECT_GT(Peak(s), 0.45);
}

}  // namespace

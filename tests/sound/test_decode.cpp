// Sound files of every coding a WAV file may carry, written by libsndfile
// itself, decoded as the game decodes them: at their own rate and channel
// count, their length and level kept.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

#include "sound/Decode.h"

using namespace sound;

namespace {

// A 440 Hz tone at half of full scale on every channel, the last channel
// silent so that a mix-up of channels shows.
QByteArray Tone(int format, int channels, int rate, double seconds) {
  // The file lives only as long as this directory, which is deleted when the function returns, so
  // callers get the bytes themselves and never a path.
  QTemporaryDir dir;
  const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("tone")));
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  // sf_open returns null when it cannot write the asked format, channel count or rate; the empty
  // array then stands for that failure, and the coding test asserts against it before decoding.
  SNDFILE* file = sf_open(path.constData(), SFM_WRITE, &info);
  if (!file) return {};
  // The product is cut to a whole number: half a second at 11025 Hz gives 5512 frames. Zero
  // seconds gives a file with a header and no samples.
  const auto frames = static_cast<std::size_t>(seconds * rate);
  std::vector<double> samples(frames * static_cast<std::size_t>(channels));
  // The bound of at least 2 keeps a mono tone from being silenced as its own last channel: one
  // channel fills c = 0, six fill 0 to 4 and leave 5 at zero.
  for (std::size_t i = 0; i < frames; ++i)
    for (int c = 0; c + 1 < std::max(channels, 2); ++c)
      samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
          0.5 * std::sin(2 * M_PI * 440 * static_cast<double>(i) / rate);
  // The count is in frames, not single samples. Doubles are taken as -1.0 to 1.0 by default, so
  // 0.5 is half scale in every coding.
  sf_writef_double(file, samples.data(), static_cast<sf_count_t>(frames));
  // Closing completes the header's lengths and flushes the data, so it must come before the file
  // is read back.
  sf_close(file);
  QFile read(QString::fromLocal8Bit(path));
  return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
}

TEST(DecodeSound, EveryWaveCodingKeepsItsRateChannelsLengthAndLevel) {
  const struct {
    const char* name;
    int format, channels, rate;
    int tolerance;  // of the peak, in 16-bit steps: the lossy codings lose some
  } cases[] = {
      {"PCM 8-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, 11025, 300},
      {"PCM 16-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, 20},
      {"PCM 24-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 2, 96000, 20},
      {"PCM 32-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 1, 48000, 20},
      {"float", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 44100, 20},
      {"double", SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 1, 22050, 20},
      {"A-law", SF_FORMAT_WAV | SF_FORMAT_ALAW, 1, 8000, 600},
      {"mu-law", SF_FORMAT_WAV | SF_FORMAT_ULAW, 1, 8000, 600},
      {"IMA ADPCM", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 1, 22050, 1500},
      {"MS ADPCM", SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 2, 44100, 1500},
      {"extensible, 5.1", SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 6, 48000, 20},
      {"extensible, float", SF_FORMAT_WAVEX | SF_FORMAT_FLOAT, 2, 192000, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray file = Tone(c.format, c.channels, c.rate, 0.5);
    ASSERT_FALSE(file.isEmpty());
    const std::optional<TClip> clip = DecodeSound(file);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->format, (TClipFormat{c.rate, c.channels}));
    // The margin is 10 ms of frames: at 44100 Hz, 22050 expected, give or take 441.
    EXPECT_NEAR(static_cast<double>(clip->Frames()), 0.5 * c.rate, 0.01 * c.rate);  // ADPCM pads its last block
    int peak = 0, lastPeak = 0;
    // Samples are interleaved, so n is the step between frames: with six channels, frame 2 has its
    // first channel at 12 and its silent one at 17.
    const auto n = static_cast<std::size_t>(c.channels);
    for (std::size_t i = 0; i < clip->Frames(); ++i) {
      peak = std::max(peak, std::abs(static_cast<int>(clip->samples[i * n])));
      lastPeak = std::max(lastPeak, std::abs(static_cast<int>(clip->samples[i * n + n - 1])));
    }
    // Half of 32768, the 16-bit full scale.
    EXPECT_NEAR(peak, 16384, c.tolerance);
    // In a mono clip the first and last channel are the same sample, which carries the tone, so
    // there is no silence to check.
    if (c.channels > 1) {
      EXPECT_LT(lastPeak, c.tolerance) << "the silent channel";
    }
  }
}

// Floats past full scale (a careless mix) are clipped, never wrapped round.
TEST(DecodeSound, FloatsPastFullScaleAreClipped) {
  QTemporaryDir dir;
  const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("loud")));
  SF_INFO info{};
  info.samplerate = 44100;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
  SNDFILE* out = sf_open(path.constData(), SFM_WRITE, &info);
  ASSERT_NE(out, nullptr);
  sf_command(out, SFC_SET_NORM_FLOAT, nullptr, SF_FALSE);
  // The in-range values show that only the loud samples are changed: were the whole clip scaled
  // down to fit 3.0, 0.5 would arrive near 5461 instead of 16384.
  const float loud[] = {0.5f, 1.5f, -3.0f, 0.25f};
  sf_writef_float(out, loud, 4);
  sf_close(out);
  QFile read(QString::fromLocal8Bit(path));
  ASSERT_TRUE(read.open(QIODevice::ReadOnly));
  const std::optional<TClip> clip = DecodeSound(read.readAll());
  ASSERT_TRUE(clip);
  // Asserted, not expected, because the lines below index all four samples.
  ASSERT_EQ(clip->samples.size(), 4u);
  EXPECT_NEAR(clip->samples[0], 16384, 2);
  // Unclipped, 1.5 would be 49152, which wraps to -16384 in 16 bits.
  EXPECT_GE(clip->samples[1], 32766);
  EXPECT_LE(clip->samples[2], -32767);
  EXPECT_NEAR(clip->samples[3], 8192, 2);
}

// Integer samples come back exactly as the file holds them, full scale of
// both signs and every step above half scale included; the wider codings
// keep their top 16 bits.
TEST(DecodeSound, IntegerSamplesComeBackExactly) {
  // Read as eight stereo frames, left then right, so the number of values must stay even.
  const std::vector<std::int16_t> written = {0,     1,      -1,     16383,  16384, 16385,  -16384, -16385,
                                             32766, 32767, -32767, -32768, 32767, -32768, 12345,  -23456};
  const struct {
    const char* name;
    int format;
  } cases[] = {
      {"PCM 16-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
      {"PCM 24-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_24},
      {"PCM 32-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_32},
      {"extensible 16-bit", SF_FORMAT_WAVEX | SF_FORMAT_PCM_16},
      {"FLAC 16-bit", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("steps")));
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 2;
    info.format = c.format;
    SNDFILE* out = sf_open(path.constData(), SFM_WRITE, &info);
    // With no handle to ask, sf_strerror(nullptr) tells why the last open failed, such as a
    // libsndfile built without FLAC.
    ASSERT_NE(out, nullptr) << sf_strerror(nullptr);
    // libsndfile puts a short in the top bits of a wider sample: 1 is stored as 256 in 24 bits and
    // 65536 in 32, so keeping the top 16 gives back 1.
    sf_writef_short(out, written.data(), static_cast<sf_count_t>(written.size() / 2));
    sf_close(out);
    QFile read(QString::fromLocal8Bit(path));
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    const std::optional<TClip> clip = DecodeSound(read.readAll());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples, written);
  }
}

// The coding test's accepted files set the other side of these bounds: six channels, 8 kHz and 192
// kHz must decode. The text case starts with RIFF, so matching those four letters is not enough.
TEST(DecodeSound, FilesOutsideTheBoundsOrNotSoundsAreRefused) {
  const struct {
    const char* name;
    QByteArray file;
  } cases[] = {
      {"nine channels", Tone(SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 9, 44100, 0.1)},
      {"2 kHz", Tone(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 2000, 0.5)},
      {"384 kHz", Tone(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 384000, 0.1)},
      {"no samples", Tone(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100, 0)},
      {"empty", QByteArray("")},
      {"words", QByteArray("RIFF and then nothing a sound file would hold")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(DecodeSound(c.file));
  }
}

}  // namespace

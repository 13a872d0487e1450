// The header check that stands before the decoder: the shapes of WAV file that
// recording tools write must pass with the right length, and headers that
// are out of order or say one thing twice must not.
#include <QByteArray>
#include <QtEndian>
#include <gtest/gtest.h>

#include "sound/Wave.h"

using sound::CheckWave;

namespace {

QByteArray U16(unsigned v) {
  QByteArray b(2, '\0');
  qToLittleEndian<quint16>(static_cast<quint16>(v), b.data());
  return b;
}
QByteArray U32(unsigned v) {
  QByteArray b(4, '\0');
  qToLittleEndian<quint32>(v, b.data());
  return b;
}

QByteArray Chunk(const char* id, const QByteArray& body) {
  QByteArray chunk = QByteArray(id, 4) + U32(static_cast<unsigned>(body.size())) + body;
  if (body.size() % 2) chunk.append('\0');  // the pad byte, not counted in the size
  return chunk;
}

// A plain "fmt " body, 16 bytes; extra follows it (the extension's size and fields).
QByteArray Format(unsigned tag, unsigned channels, unsigned rate, unsigned bits, const QByteArray& extra = {}) {
  const unsigned block = channels * bits / 8;
  return U16(tag) + U16(channels) + U32(rate) + U32(rate * block) + U16(block) + U16(bits) + extra;
}

// The extension of WAVE_FORMAT_EXTENSIBLE: 22 bytes, the coding in the
// sub-format's first two bytes.
QByteArray Extensible(unsigned bits, unsigned subFormat) {
  return U16(22) + U16(bits) + U32(3) + U16(subFormat) + QByteArray(14, '\x01');
}

QByteArray Wave(const QByteArray& chunks) { return "RIFF" + U32(static_cast<unsigned>(4 + chunks.size())) + "WAVE" + chunks; }

TEST(CheckWave, TakesTheShapesRecordingToolsWriteWithTheirLength) {
  const QByteArray second16Mono(2 * 8000, '\0');  // one second at 8 kHz, 16-bit mono
  struct Case {
    const char* what;
    QByteArray file;
    int channels, rate;
    std::int64_t frames;
  } cases[] = {
      {"plain PCM", Wave(Chunk("fmt ", Format(1, 1, 8000, 16)) + Chunk("data", second16Mono)), 1, 8000, 8000},
      {"fmt with an empty extension", Wave(Chunk("fmt ", Format(1, 1, 8000, 16, U16(0))) + Chunk("data", second16Mono)),
       1, 8000, 8000},
      {"extensible PCM, stereo",
       Wave(Chunk("fmt ", Format(0xFFFE, 2, 8000, 16, Extensible(16, 1))) + Chunk("data", QByteArray(4 * 4000, '\0'))),
       2, 8000, 4000},
      {"extensible float",
       Wave(Chunk("fmt ", Format(0xFFFE, 1, 8000, 32, Extensible(32, 3))) + Chunk("data", QByteArray(4 * 100, '\0'))),
       1, 8000, 100},
      {"an odd-sized chunk before the data, padded",
       Wave(Chunk("fmt ", Format(1, 1, 8000, 16)) + Chunk("LIST", "odd") + Chunk("data", second16Mono)), 1, 8000, 8000},
      {"mu-law", Wave(Chunk("fmt ", Format(7, 1, 8000, 8)) + Chunk("data", QByteArray(800, '\0'))), 1, 8000, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto format = CheckWave(c.file, 4000);
    ASSERT_TRUE(format.has_value());
    EXPECT_EQ(format->channels, c.channels);
    EXPECT_EQ(format->rate, c.rate);
    EXPECT_EQ(format->frames, c.frames);
  }
}

TEST(CheckWave, RefusesHeadersOutOfOrderTwiceSaidOrOfAnotherCoding) {
  const QByteArray pcm = Chunk("fmt ", Format(1, 1, 8000, 16));
  const QByteArray data = Chunk("data", QByteArray(1600, '\0'));
  QByteArray lyingBlock = Format(1, 2, 8000, 16);
  lyingBlock[12] = 2;  // a block of 2 bytes for two 16-bit channels
  const struct {
    const char* what;
    QByteArray file;
  } cases[] = {
      {"data before fmt", Wave(data + pcm)},
      {"two fmt chunks", Wave(pcm + pcm + data)},
      {"no data chunk", Wave(pcm)},
      {"an empty data chunk", Wave(pcm + Chunk("data", {}))},
      {"a block size that does not match", Wave(Chunk("fmt ", lyingBlock) + data)},
      {"12-bit PCM", Wave(Chunk("fmt ", Format(1, 1, 8000, 12)) + data)},
      {"extensible ADPCM", Wave(Chunk("fmt ", Format(0xFFFE, 1, 8000, 16, Extensible(16, 2))) + data)},
      {"extensible, cut short", Wave(Chunk("fmt ", Format(0xFFFE, 1, 8000, 16, U16(0))) + data)},
      {"RIFF of another kind", "RIFF" + U32(4) + "AVI " + pcm + data},
  };
  for (const auto& c : cases) EXPECT_FALSE(CheckWave(c.file, 4000).has_value()) << c.what;
}

}  // namespace

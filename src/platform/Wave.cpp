#include "platform/Wave.h"

namespace platform {
namespace {

constexpr int kPcm = 1, kFloat = 3, kALaw = 6, kMuLaw = 7, kExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;  // the most any sound device takes
constexpr int kMinRate = 4000, kMaxRate = 192000;

// Byte by byte: the walk below has checked the bounds, which a compiler that
// sees the empty array's one byte behind constData() cannot tell.
std::uint16_t U16(const QByteArray& b, qsizetype at) {
  return static_cast<std::uint16_t>(static_cast<uchar>(b[at]) | static_cast<uchar>(b[at + 1]) << 8);
}
std::uint32_t U32(const QByteArray& b, qsizetype at) { return U16(b, at) | std::uint32_t{U16(b, at + 2)} << 16; }

bool SampleSizeFits(int tag, int bits) {
  switch (tag) {
    case kPcm: return bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case kFloat: return bits == 32;
    case kALaw:
    case kMuLaw: return bits == 8;
    default: return false;
  }
}

}  // namespace

std::optional<WaveFormat> CheckWave(const QByteArray& file, int maxMs) {
  if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return std::nullopt;
  std::optional<WaveFormat> format;
  int blockAlign = 0;
  // Chunks are walked in 64 bits: a size near 4 GB must not wrap round.
  std::int64_t at = 12;
  while (at + 8 <= file.size()) {
    const QByteArray id = file.mid(at, 4);
    const std::int64_t size = U32(file, at + 4);
    const std::int64_t body = at + 8;
    if (body + size > file.size()) return std::nullopt;  // a chunk past the end: cut short or lying
    if (id == "fmt ") {
      if (size < 16 || format) return std::nullopt;
      int tag = U16(file, body);
      const int channels = U16(file, body + 2);
      const std::int64_t rate = U32(file, body + 4);
      blockAlign = U16(file, body + 12);
      const int bits = U16(file, body + 14);
      if (tag == kExtensible) {
        if (size < 40) return std::nullopt;
        tag = U16(file, body + 24);  // the sub-format's first two bytes name the coding
      }
      if (!SampleSizeFits(tag, bits) || channels < 1 || channels > kMaxChannels || rate < kMinRate || rate > kMaxRate ||
          blockAlign != channels * bits / 8)
        return std::nullopt;
      format = WaveFormat{channels, static_cast<int>(rate), 0};
    } else if (id == "data") {
      if (!format) return std::nullopt;
      format->frames = size / blockAlign;
      if (format->frames == 0 || format->Milliseconds() > maxMs) return std::nullopt;
      return format;
    }
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  return std::nullopt;
}

}  // namespace platform

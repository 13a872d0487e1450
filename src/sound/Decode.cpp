#include "sound/Decode.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "sound/Library.h"

namespace sound {
namespace {

struct TSndFile {
  QUINTARO_FUNCTION(sf_open_virtual);
  QUINTARO_FUNCTION(sf_readf_float);
  QUINTARO_FUNCTION(sf_readf_short);
  QUINTARO_FUNCTION(sf_command);
  QUINTARO_FUNCTION(sf_close);
};

// Loaded with the first sound; null when it is not installed.
const TSndFile* Functions() {
  static const TSndFile* const functions = []() -> const TSndFile* {
    static TLibrary library("libsndfile.so.1");
    static TSndFile f;
    const bool complete = QUINTARO_GET(library, f, sf_open_virtual) && QUINTARO_GET(library, f, sf_readf_float) &&
                          QUINTARO_GET(library, f, sf_readf_short) &&
                          QUINTARO_GET(library, f, sf_command) && QUINTARO_GET(library, f, sf_close);
    return complete ? &f : nullptr;
  }();
  return functions;
}

// The file as libsndfile reads it: from the bytes already read (and bounded)
// by the caller, never from the path, so that nothing changes under it.
struct TMemory {
  const QByteArray& bytes;
  sf_count_t at = 0;
};

sf_count_t Length(void* user) { return static_cast<TMemory*>(user)->bytes.size(); }

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
  auto& m = *static_cast<TMemory*>(user);
  const sf_count_t size = m.bytes.size();
  sf_count_t to = offset;
  if (whence == SEEK_CUR) to += m.at;
  else if (whence == SEEK_END) to += size;
  if (to < 0 || to > size) return -1;
  return m.at = to;
}

sf_count_t Read(void* out, sf_count_t count, void* user) {
  auto& m = *static_cast<TMemory*>(user);
  const sf_count_t n = std::clamp<sf_count_t>(m.bytes.size() - m.at, 0, count);
  std::memcpy(out, m.bytes.constData() + m.at, static_cast<std::size_t>(n));
  m.at += n;
  return n;
}

sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
sf_count_t Tell(void* user) { return static_cast<TMemory*>(user)->at; }

// Whether the file's samples are integers (or decode to them, as the
// companded and ADPCM codings do): all but the floating-point codings and the
// compressed formats that decode to floats.
bool IntegerCoding(int format) {
  switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE:
    case SF_FORMAT_VORBIS:
    case SF_FORMAT_OPUS:
    case SF_FORMAT_MPEG_LAYER_I:
    case SF_FORMAT_MPEG_LAYER_II:
    case SF_FORMAT_MPEG_LAYER_III:
      return false;
    default:
      return true;
  }
}

}  // namespace

std::optional<TClip> DecodeSound(const QByteArray& file) {
  const TSndFile* sf = Functions();
  if (!sf || file.isEmpty()) return std::nullopt;
  TMemory memory{file};
  SF_VIRTUAL_IO io{&Length, &Seek, &Read, &Write, &Tell};
  SF_INFO info{};
  SNDFILE* handle = sf->sf_open_virtual(&io, SFM_READ, &info, &memory);
  if (!handle) return std::nullopt;
  std::optional<TClip> clip;
  const bool shaped =
      info.channels >= 1 && info.channels <= kMaxChannels && info.samplerate >= kMinRate && info.samplerate <= kMaxRate;
  const std::size_t maxFrames =
      shaped
          ? std::min<std::size_t>(kMaxClipSamples / static_cast<std::size_t>(info.channels),
                                  static_cast<std::size_t>(kMaxClipSeconds) * static_cast<std::size_t>(info.samplerate))
          : 0;
  // A file whose samples, as the library counts them in what the file
  // holds, already pass the bounds is refused before any is decoded.
  if (shaped && (info.frames <= 0 || static_cast<std::size_t>(info.frames) <= maxFrames)) {
    const auto channels = static_cast<std::size_t>(info.channels);
    // The header's frame count only guides the first allocation, and within
    // the bounds: the samples that are really there decide the length.
    const std::size_t guess =
        std::min<std::size_t>(info.frames > 0 ? static_cast<std::size_t>(info.frames) : 0, maxFrames);
    TClip decoded{{info.samplerate, info.channels}, {}};
    decoded.samples.reserve(guess * channels);
    // Integer and companded codings are read as 16-bit integers, which
    // libsndfile gives unscaled for 16-bit PCM (wider ones lose their low
    // bits): through floats, a full-scale sample would come back one step
    // off, as libsndfile divides by 32768 and no single factor undoes that
    // for both signs. Floating-point codings are read as floats on the scale
    // -1..1: libsndfile's own reading of them into integers either takes the
    // floats as integers or scales them to the file's loudest sample.
    // Samples past full scale are clipped here, not wrapped round.
    const bool integers = IntegerCoding(info.format);
    constexpr std::size_t kChunkFrames = 4096;
    std::vector<float> floats(integers ? 0 : kChunkFrames * channels);
    std::vector<std::int16_t> shorts(integers ? kChunkFrames * channels : 0);
    std::size_t frames = 0;
    while (frames <= maxFrames) {
      const sf_count_t got =
          integers ? sf->sf_readf_short(handle, shorts.data(), static_cast<sf_count_t>(kChunkFrames))
                   : sf->sf_readf_float(handle, floats.data(), static_cast<sf_count_t>(kChunkFrames));
      if (got <= 0) break;
      frames += static_cast<std::size_t>(got);
      if (frames > maxFrames) break;
      const std::size_t count = static_cast<std::size_t>(got) * channels;
      if (integers) decoded.samples.insert(decoded.samples.end(), shorts.begin(), shorts.begin() + static_cast<long>(count));
      else
        for (std::size_t i = 0; i < count; ++i)
          decoded.samples.push_back(static_cast<std::int16_t>(std::lrint(std::clamp(floats[i], -1.0f, 1.0f) * 32767.0f)));
    }
    if (frames > 0 && frames <= maxFrames) {
      decoded.samples.shrink_to_fit();
      clip = std::move(decoded);
    }
  }
  sf->sf_close(handle);
  return clip;
}

}  // namespace sound

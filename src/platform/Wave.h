#pragma once
#include <QByteArray>
#include <cstdint>
#include <optional>

// The header of a WAV file, judged before anything is allocated from it.
namespace platform {

struct WaveFormat {
  int channels = 0;
  int rate = 0;
  std::int64_t frames = 0;
  std::int64_t Milliseconds() const { return frames * 1000 / rate; }
};

// The clip's format when the file is plain PCM, float, A-law or mu-law
// with 1 to 8 channels at 4 to 192 kHz, its data chunk lies whole inside the
// file and it lasts at most maxMs; nothing for anything else.
std::optional<WaveFormat> CheckWave(const QByteArray& file, int maxMs);

}  // namespace platform

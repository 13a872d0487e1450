/*
 * Passes a QByteArray to ReadWaveHeader as a view: nothing is copied, so the array must outlive
 * it.
 */
#include "sound/Wave.h"

namespace sound {

std::span<const std::uint8_t> WaveBytes(const QByteArray& file) {
  return {reinterpret_cast<const std::uint8_t*>(file.constData()), static_cast<std::size_t>(file.size())};
}

std::optional<WaveFormat> CheckWave(const QByteArray& file, int maxMs) { return ReadWaveHeader(WaveBytes(file), maxMs); }

}  // namespace sound

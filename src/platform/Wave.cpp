/*
 * Views the array's bytes in place, without copying, so the array must outlive the span handed to
 * the header reader.
 */
#include "platform/Wave.h"

namespace platform {

std::span<const std::uint8_t> WaveBytes(const QByteArray& file) {
  return {reinterpret_cast<const std::uint8_t*>(file.constData()), static_cast<std::size_t>(file.size())};
}

std::optional<WaveFormat> CheckWave(const QByteArray& file, int maxMs) { return ReadWaveHeader(WaveBytes(file), maxMs); }

}  // namespace platform

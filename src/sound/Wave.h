#pragma once
#include <QByteArray>
#include <optional>

#include "sound/WaveDecode.h"

// The header of a WAV file read whole into memory, judged before anything is
// allocated from it.
namespace sound {

// See ReadWaveHeader: the clip's format, or nothing for a file that cannot
// be played or lasts longer than maxMs.
std::optional<WaveFormat> CheckWave(const QByteArray& file, int maxMs);

// The bytes of a QByteArray as the decoder takes them.
std::span<const std::uint8_t> WaveBytes(const QByteArray& file);

}  // namespace sound

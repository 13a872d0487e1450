#pragma once
#include <QByteArray>
#include <optional>

#include "sound/Clip.h"

// Sound files read by libsndfile, from memory: every WAV coding it knows
// (PCM of any width, float, A-law, mu-law, ADPCM, extensible headers) and the
// other formats it reads, such as the Ogg sounds of a desktop's sound theme.
namespace sound {

// Bounds that no header can talk past: what the game would ever play.
inline constexpr int kMinRate = 4000, kMaxRate = 192000, kMaxChannels = 8;
inline constexpr int kMaxClipSeconds = 10 * 60;
// 32 MiB of decoded samples: a minute at 96 kHz in stereo fits.
inline constexpr std::size_t kMaxClipSamples = 16u * 1024 * 1024;

// The file's samples, or nothing when it cannot be decoded, lies outside the
// bounds above, holds no samples, or the library is not installed.
std::optional<TClip> DecodeSound(const QByteArray& file);

}  // namespace sound

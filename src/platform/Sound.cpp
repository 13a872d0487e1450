// Placeholder until the SDL playback lands: silent.
#include "platform/Sound.h"

namespace platform {
namespace { SoundRecorder* gRecorder = nullptr; }
bool PlaySoundW(const QString& fileName, unsigned flags) {
  if (gRecorder) gRecorder->played.push_back({fileName, flags});
  return true;
}
std::vector<QString> SoundRecorder::Files() const {
  std::vector<QString> files;
  for (const auto& p : played) if (!p.file.isEmpty()) files.push_back(p.file);
  return files;
}
void SetSoundRecorder(SoundRecorder* recorder) { gRecorder = recorder; }
void ShutdownSound() {}
}  // namespace platform

#include "sound/AudioOutput.h"

#include <cstring>
#include <thread>

#include "sound/WaveDecode.h"

namespace sound::audio {
namespace {

// Time runs as the clip would play; nothing is loaded, held or woken.
class DummyOutput final : public Output {
 public:
  bool Prepare() override { return true; }
  void Play(std::shared_ptr<const Samples> clip) override { FEnd = Clock::now() + Length(*clip); }
  void Stop() override { FEnd = {}; }
  bool Playing() override { return Clock::now() < FEnd; }
  bool DeviceOpen() override { return Playing(); }
  void WaitUntilEnded(Clock::time_point deadline) override { std::this_thread::sleep_until(std::min(FEnd, deadline)); }

 private:
  Clock::time_point FEnd{};
};

}  // namespace

Clock::duration Length(const Samples& clip) {
  const auto frames = static_cast<std::int64_t>(clip.size() / kDeviceChannels);
  return std::chrono::duration_cast<Clock::duration>(std::chrono::microseconds(frames * 1'000'000 / kDeviceRate));
}

std::vector<Driver> DriversFor(const char* requested) {
  if (!requested || !*requested) return {Driver::Pulse, Driver::Alsa};
  if (std::strcmp(requested, "pulse") == 0) return {Driver::Pulse};
  if (std::strcmp(requested, "alsa") == 0) return {Driver::Alsa};
  if (std::strcmp(requested, "dummy") == 0) return {Driver::Dummy};
  return {};
}

std::unique_ptr<Output> MakeDummyOutput() { return std::make_unique<DummyOutput>(); }

std::unique_ptr<Output> OpenOutput(const std::vector<Driver>& drivers) {
  for (Driver driver : drivers) {
    std::unique_ptr<Output> output;
    switch (driver) {
      case Driver::Dummy: output = MakeDummyOutput(); break;
      case Driver::Pulse: output = MakePulseOutput(); break;
      case Driver::Alsa: output = MakeAlsaOutput(); break;
    }
    if (output && output->Prepare()) return output;
  }
  return nullptr;
}

}  // namespace sound::audio

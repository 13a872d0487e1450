#include "sound/AudioOutput.h"

#include <cstring>
#include <thread>

#include "sound/AudioStream.h"

namespace sound::audio {
namespace {

// Time runs as the clip would play; nothing is loaded, held or woken.
class DummyOutput final : public Output {
 public:
  bool Play(std::shared_ptr<const Clip> clip) override {
    FEnd = Clock::now() + clip->Length();
    return true;
  }
  void Stop() override { FEnd = {}; }
  bool Playing() override { return Clock::now() < FEnd; }
  bool DeviceOpen() override { return Playing(); }
  void WaitUntilEnded(Clock::time_point deadline) override { std::this_thread::sleep_until(std::min(FEnd, deadline)); }

 private:
  Clock::time_point FEnd{};
};

}  // namespace

std::vector<Driver> DriversFor(const char* requested) {
  if (!requested || !*requested) return {Driver::Pulse, Driver::Alsa};
  if (std::strcmp(requested, "pulse") == 0) return {Driver::Pulse};
  if (std::strcmp(requested, "alsa") == 0) return {Driver::Alsa};
  if (std::strcmp(requested, "dummy") == 0) return {Driver::Dummy};
  return {};
}

std::unique_ptr<Output> MakeDummyOutput() { return std::make_unique<DummyOutput>(); }

std::unique_ptr<Output> OpenOutput(const std::vector<Driver>& drivers) {
  if (drivers.empty()) return nullptr;
  if (drivers.front() == Driver::Dummy) return MakeDummyOutput();
  std::vector<SinkOpener> openers;
  for (Driver driver : drivers) openers.push_back(driver == Driver::Pulse ? OpenPulse : OpenAlsa);
  // A server that refuses at once (none runs) hands over to the card; one
  // that is late or hung does not, since the card's default device is then
  // most likely that same server.
  return MakeStreamOutput([openers](const ClipFormat& format, const StopAsked& stop) -> Opened {
    for (const SinkOpener& open : openers) {
      Opened opened = open(format, stop);
      if (opened.sink || !opened.refused) return opened;
    }
    return {};
  });
}

}  // namespace sound::audio

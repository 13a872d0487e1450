#include "sound/AudioOutput.h"

#include <cstring>
#include <thread>

#include "sound/AudioStream.h"

namespace sound::audio {
namespace {

// Time runs as the clip would play; nothing is loaded, held or woken.
class TDummyOutput final : public TOutput {
 public:
  bool Play(std::shared_ptr<const TClip> clip) override {
    FEnd = TClock::now() + clip->Length();
    return true;
  }
  void Stop() override { FEnd = {}; }
  bool Playing() override { return TClock::now() < FEnd; }
  bool DeviceOpen() override { return Playing(); }
  void WaitUntilEnded(TClock::time_point deadline) override { std::this_thread::sleep_until(std::min(FEnd, deadline)); }

 private:
  TClock::time_point FEnd{};
};

}  // namespace

std::vector<TDriver> DriversFor(const char* requested) {
  if (!requested || !*requested) return {TDriver::Pulse, TDriver::Alsa};
  if (std::strcmp(requested, "pulse") == 0) return {TDriver::Pulse};
  if (std::strcmp(requested, "alsa") == 0) return {TDriver::Alsa};
  if (std::strcmp(requested, "dummy") == 0) return {TDriver::Dummy};
  return {};
}

std::unique_ptr<TOutput> MakeDummyOutput() { return std::make_unique<TDummyOutput>(); }

std::unique_ptr<TOutput> OpenOutput(const std::vector<TDriver>& drivers) {
  if (drivers.empty()) return nullptr;
  if (drivers.front() == TDriver::Dummy) return MakeDummyOutput();
  std::vector<TSinkOpener> openers;
  TAnswersNow answers;
  for (TDriver driver : drivers) {
    openers.push_back(driver == TDriver::Pulse ? OpenPulse : OpenAlsa);
    // A card that refused stays refused; a server comes back.
    if (driver == TDriver::Pulse) answers = PulseAnswers;
  }
  // A server that refuses at once (none runs) hands over to the card; one
  // that is late or hung does not, since the card's default device is then
  // most likely that same server.
  return MakeStreamOutput(
      [openers](const TClipFormat& format, const TStopAsked& stop) -> TOpened {
        TClock::duration loading{};
        for (const TSinkOpener& open : openers) {
          TOpened opened = open(format, stop);
          loading += opened.loading;
          opened.loading = loading;
          if (opened.sink || !opened.refused) return opened;
        }
        return {nullptr, true, loading};
      },
      answers);
}

}  // namespace sound::audio

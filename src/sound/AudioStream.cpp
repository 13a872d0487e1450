#include "sound/AudioStream.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace sound::audio {
namespace {

// How often the thread looks whether the last of the clip has been heard.
constexpr auto kPollEvery = std::chrono::milliseconds(5);
// A device that goes quiet cannot keep the thread past the clip by more than this.
constexpr auto kGrace = std::chrono::milliseconds(200);
// A cut-off waits this long for the thread. The devices' waits look at the
// stop often, so only a library call that hangs outright (a server that
// never answers, reached through a library without a time limit) takes longer;
// the thread is then left to let its device go whenever the call returns.
constexpr auto kLetGoWithin = std::chrono::milliseconds(100);
// How long Play waits to learn whether a device could be had: an open that
// is refused (no server) is known in a millisecond or two.
constexpr auto kAnswerWithin = std::chrono::milliseconds(50);

// What the caller and the thread share. The thread keeps its own reference,
// so that one left behind on a hung device still has all it touches.
struct TShared {
  std::mutex lock;
  std::condition_variable changed;
  bool stop = false;             // under lock
  bool playing = false;          // under lock
  bool held = false;             // under lock
  bool answered = true;          // under lock: the thread knows whether it has a device
  bool served = false;           // under lock: this clip has had a device, whether or not it still has
  bool finished = true;          // under lock: the thread is done with the device
  TClock::time_point retryAt{};  // under lock
  bool gone = false;             // under lock: the device failed by not being there, not by keeping the clip waiting
  std::unique_ptr<TSink> sink;   // the thread's while it runs, else the caller's

  bool StopAsked() {
    std::lock_guard guard(lock);
    return stop;
  }
  // The clip has its device, and the caller may hear so.
  void Answer() {
    {
      std::lock_guard guard(lock);
      held = true;
      served = true;
      answered = true;
    }
    changed.notify_all();
  }
  void Failed(bool keptWaiting) {
    std::lock_guard guard(lock);
    retryAt = TClock::now() + kRetryAfter;
    gone = !keptWaiting;
  }
};

void Finish(TShared& shared) {
  {
    std::lock_guard guard(shared.lock);
    shared.held = shared.sink != nullptr;
    shared.playing = false;
    shared.answered = true;
    shared.finished = true;
  }
  shared.changed.notify_all();
}

void Feed(TShared& shared, const TSinkOpener& open, const TClip& clip, TClock::time_point asked) {
  if (shared.sink && shared.sink->Format() != clip.format) shared.sink.reset();
  if (!shared.sink) {
    TOpened opened = open(clip.format, [&shared] { return shared.StopAsked(); });
    asked += opened.loading;
    shared.sink = std::move(opened.sink);
    if (!shared.sink) {
      if (!shared.StopAsked()) shared.Failed(!opened.refused);
      return Finish(shared);
    }
    if (TClock::now() - asked > kLateBy) {
      shared.sink.reset();
      return Finish(shared);
    }
  }
  shared.Answer();
  TSink& sink = *shared.sink;
  const TClock::time_point deadline = TClock::now() + clip.Length() + kGrace;
  const auto channels = static_cast<std::size_t>(clip.format.channels);
  // About 20 ms a write, so that a cut-off is seen between writes as well.
  const std::size_t chunk = static_cast<std::size_t>(std::max(64, clip.format.rate / 50));
  const std::size_t frames = clip.Frames();
  bool failed = false;
  // A write fails at once when the server has gone, and only after
  // kStallAfter when it is there but takes nothing.
  bool stalled = false;
  for (std::size_t at = 0; at < frames && !failed && !shared.StopAsked(); at += chunk) {
    const TClock::time_point began = TClock::now();
    failed = !sink.Write(clip.samples.data() + at * channels, std::min(chunk, frames - at));
    stalled = failed && TClock::now() - began >= kStallAfter;
  }
  bool stopped = false;
  {
    std::unique_lock lock(shared.lock);
    while (!failed && !shared.stop && TClock::now() < deadline) {
      lock.unlock();
      const std::int64_t pending = sink.Pending();
      lock.lock();
      if (pending <= 0) break;
      const auto left = std::chrono::microseconds(pending * 1'000'000 / clip.format.rate);
      shared.changed.wait_for(lock, std::min<TClock::duration>(left, kPollEvery), [&] { return shared.stop; });
    }
    stopped = shared.stop;
  }
  // Cut off, the device stays for the clip that follows; heard to the end,
  // it goes until the next clip; failed, it goes and is not tried again soon.
  if (failed) shared.Failed(stalled);
  if (stopped && !failed) sink.Discard();
  else shared.sink.reset();
  Finish(shared);
}

// The device and the thread are the caller's while no clip plays; while one
// does, the device is the thread's alone, and the caller takes it back only
// once the thread has finished with it. What both look at is under the lock.
class TStreamOutput final : public TOutput {
 public:
  TStreamOutput(TSinkOpener open, TAnswersNow answers) : FOpen(std::move(open)), FAnswers(std::move(answers)) {}
  ~TStreamOutput() override { Stop(); }

  bool Play(std::shared_ptr<const TClip> clip) override {
    Join();
    std::unique_lock lock(FShared->lock);
    if (!FShared->sink && TClock::now() < FShared->retryAt && !(FShared->gone && FAnswers && FAnswers())) return false;
    FShared->stop = false;
    FShared->playing = true;
    FShared->answered = FShared->sink != nullptr;
    FShared->served = FShared->answered;
    FShared->finished = false;
    FWorker = std::thread([shared = FShared, open = FOpen, clip = std::move(clip), asked = TClock::now()] {
      Feed(*shared, open, *clip, asked);
    });
    FShared->changed.wait_for(lock, kAnswerWithin, [this] { return FShared->answered; });
    // A clip short enough, on a device quick enough, has been played whole
    // and the device let go by the time this thread looks: served says so.
    return FShared->served || !FShared->answered;
  }

  void Stop() override {
    Join();
    FShared->sink.reset();
    std::lock_guard lock(FShared->lock);
    FShared->held = false;
  }

  bool Playing() override {
    std::lock_guard lock(FShared->lock);
    return FShared->playing;
  }

  bool DeviceOpen() override {
    std::lock_guard lock(FShared->lock);
    return FShared->held;
  }

  void WaitUntilEnded(TClock::time_point deadline) override {
    TShared& shared = *FShared;
    std::unique_lock lock(shared.lock);
    shared.changed.wait_until(lock, deadline, [&] { return !shared.playing; });
  }

 private:
  // Cuts off what plays: the thread stops at its next write or look, keeps
  // the device open for the next clip and throws away what it had queued.
  // A thread that does not come back in time keeps that device, and the next
  // clip, a few seconds on, opens another.
  void Join() {
    if (!FWorker.joinable()) return;
    bool finished = false;
    {
      std::unique_lock lock(FShared->lock);
      FShared->stop = true;
      FShared->changed.notify_all();
      finished = FShared->changed.wait_for(lock, kLetGoWithin, [this] { return FShared->finished; });
    }
    if (finished) {
      FWorker.join();
      return;
    }
    FWorker.detach();
    FShared = std::make_shared<TShared>();
    FShared->retryAt = TClock::now() + kRetryAfter;
  }

  TSinkOpener FOpen;
  TAnswersNow FAnswers;
  std::shared_ptr<TShared> FShared = std::make_shared<TShared>();
  std::thread FWorker;
};

}  // namespace

std::unique_ptr<TOutput> MakeStreamOutput(TSinkOpener open, TAnswersNow answers) {
  return std::make_unique<TStreamOutput>(std::move(open), std::move(answers));
}

}  // namespace sound::audio

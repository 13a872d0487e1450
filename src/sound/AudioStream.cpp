#include "sound/AudioStream.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "sound/WaveDecode.h"

namespace sound::audio {
namespace {

// What one blocking write hands over, about 23 ms: how long a cut-off waits
// for the thread to notice, at most.
constexpr std::size_t kChunkFrames = 1024;
// How often the thread looks whether the last of the clip has been heard.
constexpr auto kPollEvery = std::chrono::milliseconds(10);
// A device that stalls cannot keep the thread past the clip by more than this.
constexpr auto kGrace = std::chrono::seconds(1);
// A cut-off waits this long for the thread, which may be in a write or a
// drain. A device that holds it longer (a sound server that hangs) is left
// to the thread, which lets it go whenever the call returns: neither a
// blocking sound nor the end of the program waits on it.
constexpr auto kLetGoWithin = std::chrono::milliseconds(500);

// How long the driver's first open may take: a server starts a stream in
// milliseconds, and even one started for the occasion answers in well under this.
constexpr auto kOpenWithin = std::chrono::seconds(2);

// Null when the device cannot be had within `limit`. An open that is late
// goes on in a thread of its own, which lets the device go once it comes.
std::unique_ptr<Sink> OpenWithin(const SinkOpener& open, Clock::duration limit) {
  struct Opening {
    std::mutex lock;
    std::condition_variable done;
    bool opened = false;
    std::unique_ptr<Sink> sink;
  };
  auto opening = std::make_shared<Opening>();
  std::thread([opening, open] {
    std::unique_ptr<Sink> sink = open();
    std::lock_guard guard(opening->lock);
    opening->sink = std::move(sink);
    opening->opened = true;
    opening->done.notify_all();
  }).detach();
  std::unique_lock guard(opening->lock);
  if (!opening->done.wait_for(guard, limit, [&] { return opening->opened; })) return nullptr;
  return std::move(opening->sink);
}

// What the caller and the thread share. The thread keeps its own reference,
// so that one left behind on a hung device still has all it touches.
struct Shared {
  std::mutex lock;
  std::condition_variable changed;
  bool stop = false;      // under lock
  bool playing = false;   // under lock
  bool held = false;      // under lock
  bool finished = true;   // under lock: the thread is done with the device
  std::unique_ptr<Sink> sink;  // the thread's while it runs, else the caller's

  bool StopAsked() {
    std::lock_guard guard(lock);
    return stop;
  }
};

void Finish(Shared& shared) {
  {
    std::lock_guard guard(shared.lock);
    shared.held = shared.sink != nullptr;
    shared.playing = false;
    shared.finished = true;
  }
  shared.changed.notify_all();
}

void Feed(Shared& shared, const SinkOpener& open, const Samples& clip) {
  if (!shared.sink) {
    shared.sink = open();
    if (!shared.sink) return Finish(shared);
    std::lock_guard guard(shared.lock);
    shared.held = true;
  }
  Sink& sink = *shared.sink;
  const Clock::time_point deadline = Clock::now() + Length(clip) + kGrace;
  const std::size_t frames = clip.size() / kDeviceChannels;
  bool failed = false;
  for (std::size_t at = 0; at < frames && !failed && !shared.StopAsked(); at += kChunkFrames)
    failed = !sink.Write(clip.data() + at * kDeviceChannels, std::min(kChunkFrames, frames - at));
  bool stopped = false;
  {
    std::unique_lock lock(shared.lock);
    while (!failed && !shared.stop && Clock::now() < deadline) {
      lock.unlock();
      const std::int64_t pending = sink.Pending();
      lock.lock();
      if (pending <= 0) break;
      const auto left = std::chrono::microseconds(pending * 1'000'000 / kDeviceRate);
      shared.changed.wait_for(lock, std::min<Clock::duration>(left, kPollEvery), [&] { return shared.stop; });
    }
    stopped = shared.stop;
  }
  // Cut off, the device stays for the clip that follows; heard to the end
  // (or failed), it goes until the next clip.
  if (stopped && !failed) sink.Discard();
  else shared.sink.reset();
  Finish(shared);
}

// The device and the thread are the caller's while no clip plays; while one
// does, the device is the thread's alone, and the caller takes it back only
// once the thread has finished with it. What both look at is under the lock.
class StreamOutput final : public Output {
 public:
  explicit StreamOutput(SinkOpener open) : FOpen(std::move(open)) {}
  ~StreamOutput() override { Stop(); }

  // The first sound's open decides whether this driver is used at all, so
  // the caller waits for it, but not for a server that does not answer.
  bool Prepare() override {
    Join();
    if (!FShared->sink) {
      FShared->sink = OpenWithin(FOpen, kOpenWithin);
      std::lock_guard lock(FShared->lock);
      FShared->held = FShared->sink != nullptr;
    }
    return FShared->sink != nullptr;
  }

  // Without an open device the thread opens one, so that a server that no
  // longer answers (its library waits half a minute) does not hold the game.
  void Play(std::shared_ptr<const Samples> clip) override {
    Join();
    {
      std::lock_guard lock(FShared->lock);
      FShared->stop = false;
      FShared->playing = true;
      FShared->finished = false;
    }
    FWorker = std::thread([shared = FShared, open = FOpen, clip = std::move(clip)] { Feed(*shared, open, *clip); });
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

  void WaitUntilEnded(Clock::time_point deadline) override {
    Shared& shared = *FShared;
    std::unique_lock lock(shared.lock);
    shared.changed.wait_until(lock, deadline, [&] { return !shared.playing; });
  }

 private:
  // Cuts off what plays: the thread stops at its next write or look, keeps
  // the device open for the next clip and throws away what it had queued.
  // A thread that does not come back in time keeps that device, and the next
  // clip opens another.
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
    FShared = std::make_shared<Shared>();
  }

  SinkOpener FOpen;
  std::shared_ptr<Shared> FShared = std::make_shared<Shared>();
  std::thread FWorker;
};

}  // namespace

std::unique_ptr<Output> MakeStreamOutput(SinkOpener open) { return std::make_unique<StreamOutput>(std::move(open)); }

}  // namespace sound::audio

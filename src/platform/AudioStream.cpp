#include "platform/AudioStream.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/WaveDecode.h"

namespace platform::audio {
namespace {

// What one blocking write hands over, about 23 ms: how long a cut-off waits
// for the thread to notice, at most.
constexpr std::size_t kChunkFrames = 1024;
// How often the thread looks whether the last of the clip has been heard.
constexpr auto kPollEvery = std::chrono::milliseconds(10);
// A device that stalls cannot keep the thread past the clip by more than this.
constexpr auto kGrace = std::chrono::seconds(1);

// The device and the thread are the caller's while no clip plays; while one
// does, the device is the thread's alone, and the caller takes it back only
// by joining the thread. What both look at is under the lock.
class StreamOutput final : public Output {
 public:
  explicit StreamOutput(SinkOpener open) : FOpen(std::move(open)) {}
  ~StreamOutput() override { Stop(); }

  bool Prepare() override {
    Join();
    if (!FSink) {
      FSink = FOpen();
      std::lock_guard lock(FLock);
      FHeld = FSink != nullptr;
    }
    return FSink != nullptr;
  }

  bool Play(std::shared_ptr<const Samples> clip) override {
    if (!Prepare()) return false;
    {
      std::lock_guard lock(FLock);
      FStop = false;
      FPlaying = true;
    }
    FWorker = std::thread([this, clip = std::move(clip)] { Feed(*clip); });
    return true;
  }

  void Stop() override {
    Join();
    FSink.reset();
    std::lock_guard lock(FLock);
    FHeld = false;
  }

  bool Playing() override {
    std::lock_guard lock(FLock);
    return FPlaying;
  }

  bool DeviceOpen() override {
    std::lock_guard lock(FLock);
    return FHeld;
  }

  void WaitUntilEnded(Clock::time_point deadline) override {
    std::unique_lock lock(FLock);
    FChanged.wait_until(lock, deadline, [this] { return !FPlaying; });
  }

 private:
  // Cuts off what plays: the thread stops at its next write or look, keeps
  // the device open for the next clip and throws away what it had queued.
  void Join() {
    if (!FWorker.joinable()) return;
    {
      std::lock_guard lock(FLock);
      FStop = true;
    }
    FChanged.notify_all();
    FWorker.join();
  }

  bool StopAsked() {
    std::lock_guard lock(FLock);
    return FStop;
  }

  void Feed(const Samples& clip) {
    const Clock::time_point deadline = Clock::now() + Length(clip) + kGrace;
    const std::size_t frames = clip.size() / kDeviceChannels;
    bool failed = false;
    for (std::size_t at = 0; at < frames && !failed && !StopAsked(); at += kChunkFrames)
      failed = !FSink->Write(clip.data() + at * kDeviceChannels, std::min(kChunkFrames, frames - at));
    bool stopped = false;
    {
      std::unique_lock lock(FLock);
      while (!failed && !FStop && Clock::now() < deadline) {
        lock.unlock();
        const std::int64_t pending = FSink->Pending();
        lock.lock();
        if (pending <= 0) break;
        const auto left = std::chrono::microseconds(pending * 1'000'000 / kDeviceRate);
        FChanged.wait_for(lock, std::min<Clock::duration>(left, kPollEvery), [this] { return FStop; });
      }
      stopped = FStop;
    }
    // Cut off, the device stays for the clip that follows; heard to the end
    // (or failed), it goes until the next clip.
    if (stopped && !failed) FSink->Discard();
    else FSink.reset();
    {
      std::lock_guard lock(FLock);
      FHeld = FSink != nullptr;
      FPlaying = false;
    }
    FChanged.notify_all();
  }

  SinkOpener FOpen;
  std::unique_ptr<Sink> FSink;
  std::thread FWorker;
  std::mutex FLock;
  std::condition_variable FChanged;
  bool FStop = false;     // under FLock
  bool FPlaying = false;  // under FLock
  bool FHeld = false;     // under FLock
};

}  // namespace

std::unique_ptr<Output> MakeStreamOutput(SinkOpener open) { return std::make_unique<StreamOutput>(std::move(open)); }

}  // namespace platform::audio

// The thread that feeds a blocking device, against a device of our own that
// takes samples as fast as a sound card would play them.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "sound/AudioStream.h"

using namespace sound;
using namespace sound::audio;
using namespace std::chrono_literals;

namespace {

constexpr int kDeviceRate = 44100;
constexpr TClipFormat kFormat{kDeviceRate, 2};

// What the devices saw, shared with the test.
struct Card {
  enum class Fault { None, OpenFails, OpenRefused, OpenLate, LoadsSlowly, WriteFails, NeverPlays, HearsAtOnce };
  std::mutex lock;
  Fault fault = Fault::None;
  int opened = 0, open = 0, discards = 0, tries = 0;
  std::int64_t written = 0;
};

// Holds 50 ms ahead of what has been heard, the way a card's buffer does.
class FakeSink final : public TSink {
 public:
  explicit FakeSink(Card& card) : FCard(card) {
    std::lock_guard lock(FCard.lock);
    ++FCard.opened;
    ++FCard.open;
  }
  ~FakeSink() override {
    std::lock_guard lock(FCard.lock);
    --FCard.open;
  }
  TClipFormat Format() const override { return kFormat; }
  bool Write(const std::int16_t*, std::size_t frames) override {
    {
      std::lock_guard lock(FCard.lock);
      if (FCard.fault == Card::Fault::WriteFails) return false;
      FCard.written += static_cast<std::int64_t>(frames);
    }
    if (FStart == TClock::time_point{}) FStart = TClock::now();
    FQueued += static_cast<std::int64_t>(frames);
    while (Pending() > kDeviceRate / 20) std::this_thread::sleep_for(2ms);
    return true;
  }
  std::int64_t Pending() override {
    {
      std::lock_guard lock(FCard.lock);
      if (FCard.fault == Card::Fault::NeverPlays) return FQueued;
      if (FCard.fault == Card::Fault::HearsAtOnce) return 0;
    }
    const auto heard = std::chrono::duration_cast<std::chrono::microseconds>(TClock::now() - FStart).count();
    return FQueued - heard * kDeviceRate / 1'000'000;
  }
  void Discard() override {
    std::lock_guard lock(FCard.lock);
    ++FCard.discards;
    FStart = {};
    FQueued = 0;
  }

 private:
  Card& FCard;
  TClock::time_point FStart{};
  std::int64_t FQueued = 0;
};

class StreamOutputTest : public testing::Test {
 protected:
  std::unique_ptr<TOutput> Make(TAnswersNow answers = {}) {
    return MakeStreamOutput(
        [this](const TClipFormat&, const TStopAsked&) -> TOpened {
          {
            std::lock_guard lock(FCard.lock);
            ++FCard.tries;
            if (FCard.fault == Card::Fault::OpenFails) return {};
            if (FCard.fault == Card::Fault::OpenRefused) return {nullptr, true};
            if (FCard.fault == Card::Fault::OpenLate || FCard.fault == Card::Fault::LoadsSlowly)
              std::this_thread::sleep_for(kLateBy + 100ms);
          }
          // Slow to load its library, the driver says how long that took.
          const TClock::duration loading = FCard.fault == Card::Fault::LoadsSlowly ? kLateBy + 100ms : 0ms;
          return {std::make_unique<FakeSink>(FCard), false, loading};
        },
        std::move(answers));
  }
  static std::shared_ptr<const TClip> ClipOf(std::chrono::milliseconds length) {
    return std::make_shared<const TClip>(
        TClip{kFormat, std::vector<std::int16_t>(static_cast<std::size_t>(length.count() * kDeviceRate / 1000 * 2))});
  }
  static std::int64_t Ms(TClock::time_point since) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(TClock::now() - since).count();
  }
  static bool EndsWithin(TOutput& output, std::chrono::milliseconds limit) {
    output.WaitUntilEnded(TClock::now() + limit);
    return !output.Playing();
  }
  Card FCard;
};

TEST_F(StreamOutputTest, AClipIsHeardToTheEndAndTheDeviceThenLetGo) {
  auto output = Make();
  const auto start = TClock::now();
  output->Play(ClipOf(300ms));
  EXPECT_LT(Ms(start), 250) << "the caller does not wait for the device";
  EXPECT_TRUE(output->Playing());
  // The thread opens the device; it holds it while the clip plays.
  const auto opening = TClock::now();
  while (!output->DeviceOpen() && output->Playing() && TClock::now() - opening < 2s) std::this_thread::sleep_for(1ms);
  EXPECT_TRUE(output->DeviceOpen());
  ASSERT_TRUE(EndsWithin(*output, 2000ms));
  EXPECT_GE(Ms(start), 280);
  EXPECT_FALSE(output->DeviceOpen());
  std::lock_guard lock(FCard.lock);
  EXPECT_EQ(FCard.written, 300 * kDeviceRate / 1000);
  EXPECT_EQ(FCard.open, 0);
}

TEST_F(StreamOutputTest, StopCutsOffAtOnceAndLetsTheDeviceGo) {
  auto output = Make();
  output->Play(ClipOf(2000ms));
  std::this_thread::sleep_for(100ms);
  const auto start = TClock::now();
  output->Stop();
  EXPECT_LT(Ms(start), 1000) << "waited for the rest of the clip";
  EXPECT_FALSE(output->Playing());
  EXPECT_FALSE(output->DeviceOpen());
  std::lock_guard lock(FCard.lock);
  EXPECT_LT(FCard.written, 1000 * kDeviceRate / 1000);
  EXPECT_EQ(FCard.open, 0);
}

// A clip that follows another cuts it off and plays on the same device, as
// the dice's clicks follow each other.
TEST_F(StreamOutputTest, ANewClipTakesOverTheOpenDevice) {
  auto output = Make();
  output->Play(ClipOf(2000ms));
  std::this_thread::sleep_for(50ms);
  const auto start = TClock::now();
  output->Play(ClipOf(100ms));
  EXPECT_LT(Ms(start), 1000);
  ASSERT_TRUE(EndsWithin(*output, 2000ms));
  EXPECT_LT(Ms(start), 1000) << "waited for the rest of the first clip";
  EXPECT_FALSE(output->DeviceOpen());
  std::lock_guard lock(FCard.lock);
  EXPECT_EQ(FCard.opened, 1);
  EXPECT_EQ(FCard.discards, 1);
}

TEST_F(StreamOutputTest, ADeviceThatFailsOrStallsEndsTheClip) {
  {
    FCard.fault = Card::Fault::OpenFails;
    auto output = Make();
    EXPECT_FALSE(output->Play(ClipOf(1000ms)));
    EXPECT_TRUE(EndsWithin(*output, 500ms));
    EXPECT_FALSE(output->DeviceOpen());
  }
  {
    FCard.fault = Card::Fault::WriteFails;
    auto output = Make();
    output->Play(ClipOf(500ms));
    EXPECT_TRUE(EndsWithin(*output, 400ms));
    EXPECT_FALSE(output->DeviceOpen());
  }
  {
    // Never heard: given up soon after the clip should have ended.
    FCard.fault = Card::Fault::NeverPlays;
    auto output = Make();
    output->Play(ClipOf(20ms));
    EXPECT_TRUE(EndsWithin(*output, 20ms + 400ms));
    EXPECT_FALSE(output->DeviceOpen());
  }
  std::lock_guard lock(FCard.lock);
  EXPECT_EQ(FCard.open, 0);
}

// A device that could not be had is tried again a few seconds on: not at
// every clip, and not never.
TEST_F(StreamOutputTest, AMissingDeviceIsTriedAgainAfterAWhile) {
  FCard.fault = Card::Fault::OpenRefused;
  auto output = Make();
  EXPECT_FALSE(output->Play(ClipOf(100ms)));
  EXPECT_TRUE(EndsWithin(*output, 500ms));
  {
    std::lock_guard lock(FCard.lock);
    FCard.fault = Card::Fault::None;
  }
  const auto start = TClock::now();
  EXPECT_FALSE(output->Play(ClipOf(100ms))) << "tried again at once";
  EXPECT_LT(Ms(start), 20);
  std::this_thread::sleep_for(kRetryAfter);
  EXPECT_TRUE(output->Play(ClipOf(100ms)));
  EXPECT_TRUE(EndsWithin(*output, 1000ms));
  std::lock_guard lock(FCard.lock);
  EXPECT_EQ(FCard.tries, 2);
  EXPECT_EQ(FCard.written, 100 * kDeviceRate / 1000);
}

// A device that was not there (refused, or its connection lost) is tried
// again at the next clip once its server's socket answers: a server that
// restarts is heard at once. One that kept the clip waiting, or whose
// socket does not answer, waits out the pause.
TEST_F(StreamOutputTest, ADeviceThatWasNotThereIsTriedAgainAsSoonAsItAnswers) {
  const struct {
    const char* what;
    Card::Fault fault;
    bool answers;
    bool triedAgain;
  } cases[] = {
      {"refused, answers now", Card::Fault::OpenRefused, true, true},
      {"refused, still silent", Card::Fault::OpenRefused, false, false},
      {"connection lost, answers now", Card::Fault::WriteFails, true, true},
      {"kept the clip waiting, answers now", Card::Fault::OpenFails, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      std::lock_guard lock(FCard.lock);
      FCard.fault = c.fault;
      FCard.written = 0;
    }
    int asked = 0;
    auto output = Make([&asked, answers = c.answers] {
      ++asked;
      return answers;
    });
    output->Play(ClipOf(100ms));
    EXPECT_TRUE(EndsWithin(*output, 500ms));
    {
      std::lock_guard lock(FCard.lock);
      FCard.fault = Card::Fault::None;
      FCard.written = 0;
    }
    EXPECT_EQ(output->Play(ClipOf(100ms)), c.triedAgain);
    EXPECT_TRUE(EndsWithin(*output, 1000ms));
    std::lock_guard lock(FCard.lock);
    EXPECT_EQ(FCard.written, c.triedAgain ? 100 * kDeviceRate / 1000 : 0);
    EXPECT_EQ(asked, c.fault == Card::Fault::OpenFails ? 0 : 1) << "the socket is asked only after it was not there";
  }
}

// A clip over before the caller has looked (a device that takes it all at
// once, as a card writing to a file does) was heard all the same: the caller
// is told whether the clip had a device, not whether it still has one.
TEST_F(StreamOutputTest, AClipOverBeforeTheCallerLooksCountsAsHeard) {
  FCard.fault = Card::Fault::HearsAtOnce;
  auto output = Make();
  int unheard = 0;
  for (int i = 0; i < 200; ++i) {
    if (!output->Play(ClipOf(1ms))) ++unheard;
    ASSERT_TRUE(EndsWithin(*output, 500ms));
  }
  EXPECT_EQ(unheard, 0);
  std::lock_guard lock(FCard.lock);
  EXPECT_EQ(FCard.written, 200 * (kDeviceRate / 1000));
}

// A device that opens late does not play the clip late; the next is heard.
TEST_F(StreamOutputTest, AClipWhoseDeviceComesLateIsDropped) {
  FCard.fault = Card::Fault::OpenLate;
  auto output = Make();
  output->Play(ClipOf(100ms));
  EXPECT_TRUE(EndsWithin(*output, 1000ms));
  EXPECT_FALSE(output->DeviceOpen());
  {
    std::lock_guard lock(FCard.lock);
    EXPECT_EQ(FCard.written, 0);
    FCard.fault = Card::Fault::None;
  }
  EXPECT_TRUE(output->Play(ClipOf(100ms)));
  EXPECT_TRUE(EndsWithin(*output, 1000ms));
  std::lock_guard lock(FCard.lock);
  EXPECT_EQ(FCard.written, 100 * kDeviceRate / 1000);
}

// The first sound maps the driver's library, which on a busy machine takes
// as long as a late server: that sound is heard all the same.
TEST_F(StreamOutputTest, AClipWaitingOnlyForItsLibraryIsHeard) {
  FCard.fault = Card::Fault::LoadsSlowly;
  auto output = Make();
  EXPECT_TRUE(output->Play(ClipOf(100ms)));
  EXPECT_TRUE(EndsWithin(*output, 1000ms));
  std::lock_guard lock(FCard.lock);
  EXPECT_EQ(FCard.written, 100 * kDeviceRate / 1000);
}

// Destroyed while a clip plays (the program ends), the output cuts it off
// and waits for its thread.
TEST_F(StreamOutputTest, DestroyedWhilePlayingItJoinsItsThread) {
  const auto start = TClock::now();
  {
    auto output = Make();
    output->Play(ClipOf(2000ms));
  }
  EXPECT_LT(Ms(start), 1000);
  std::lock_guard lock(FCard.lock);
  EXPECT_EQ(FCard.open, 0);
}

// A sound server that hangs: its writes, and then its opens, do not come
// back until it is let go. Neither a cut-off, nor a new clip, nor the end of
// the program may wait for that.
struct Hang {
  std::mutex lock;
  std::condition_variable changed;
  bool released = false, opensHang = false;
  int writing = 0, opening = 0, open = 0;

  bool WaitFor(const std::function<bool()>& done) {
    std::unique_lock guard(lock);
    return changed.wait_for(guard, 10s, done);
  }
  void Release() {
    {
      std::lock_guard guard(lock);
      released = true;
    }
    changed.notify_all();
  }
  // Blocks, counted in `count`, until the test lets go.
  void HangOn(std::unique_lock<std::mutex>& guard, int& count) {
    ++count;
    changed.notify_all();
    changed.wait(guard, [this] { return released; });
    --count;
    changed.notify_all();
  }
};

class HungSink final : public TSink {
 public:
  explicit HungSink(std::shared_ptr<Hang> hang) : FHang(std::move(hang)) {
    std::lock_guard lock(FHang->lock);
    ++FHang->open;
  }
  ~HungSink() override {
    std::lock_guard lock(FHang->lock);
    --FHang->open;
    FHang->changed.notify_all();
  }
  TClipFormat Format() const override { return kFormat; }
  bool Write(const std::int16_t*, std::size_t) override {
    std::unique_lock lock(FHang->lock);
    FHang->HangOn(lock, FHang->writing);
    return true;
  }
  std::int64_t Pending() override { return 0; }
  void Discard() override {}

 private:
  std::shared_ptr<Hang> FHang;
};

TEST(StreamOutputHung, AHungDeviceHoldsNeitherTheCallerNorTheEnd) {
  auto hang = std::make_shared<Hang>();
  const auto opener = [hang](const TClipFormat&, const TStopAsked&) -> TOpened {
    {
      std::unique_lock lock(hang->lock);
      if (hang->opensHang) hang->HangOn(lock, hang->opening);
    }
    return {std::make_unique<HungSink>(hang), false};
  };
  const auto clip = std::make_shared<const TClip>(TClip{kFormat, std::vector<std::int16_t>(kDeviceRate / 10 * 2)});
  // Late, the server is let go: a fault then fails the test rather than
  // leaving it hanging.
  const auto returnsWithin = [&](std::chrono::milliseconds limit, const std::function<void()>& call) {
    auto returned = std::async(std::launch::async, call);
    const bool inTime = returned.wait_for(limit) == std::future_status::ready;
    if (!inTime) hang->Release();
    returned.get();
    return inTime;
  };
  auto output = MakeStreamOutput(opener);
  output->Play(clip);
  ASSERT_TRUE(hang->WaitFor([&] { return hang->writing == 1; }));
  // A blocking sound gives up at its deadline and cuts the clip off.
  output->WaitUntilEnded(TClock::now() + 100ms);
  EXPECT_TRUE(output->Playing());
  EXPECT_TRUE(returnsWithin(300ms, [&] { output->Stop(); }));
  EXPECT_FALSE(output->Playing());
  EXPECT_FALSE(output->DeviceOpen());

  // The next clip opens a device of its own, and an open that hangs holds
  // neither the caller nor the program's end.
  {
    std::lock_guard lock(hang->lock);
    hang->opensHang = true;
  }
  // The thread left behind counts as a failure: the next clips are not
  // tried for a while.
  EXPECT_FALSE(output->Play(clip));
  auto fresh = MakeStreamOutput(opener);
  EXPECT_TRUE(returnsWithin(300ms, [&] { fresh->Play(clip); }));
  ASSERT_TRUE(hang->WaitFor([&] { return hang->opening == 1; }));
  EXPECT_FALSE(fresh->DeviceOpen());
  EXPECT_TRUE(returnsWithin(300ms, [&] { fresh.reset(); }));

  // Once the server answers again, each thread left behind lets its device go.
  hang->Release();
  EXPECT_TRUE(hang->WaitFor([&] { return hang->open == 0 && hang->writing == 0 && hang->opening == 0; }));
}

}  // namespace

#include <QElapsedTimer>
#include <QEvent>
#include <numeric>

#include "ui/mainwindow/test_rolling_support.h"

namespace {

class PaintCounter : public QObject {
 public:
  explicit PaintCounter(std::initializer_list<QWidget*> watched) {
    for (QWidget* widget : watched) widget->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++count;
      if (auto* image = qobject_cast<widgets::TImage*>(watched)) lastPicture = image->Picture().cacheKey();
    }
    return false;
  }
  int count = 0;
  qint64 lastPicture = 0;
};

class Tumble : public DiceAreaTest {
 protected:
  // The tick times of die i: 20 ms apart for its first eight faces, 40 ms for
  // the next seven, 80 ms for the rest, i + 18 faces in all.
  static std::vector<int> ExpectedTicks(int die) {
    std::vector<int> times;
    int now = 0;
    for (int count = 0; count <= die + 17; ++count) {
      now += count <= 7 ? 20 : count <= 14 ? 40 : 80;
      times.push_back(now);
    }
    return times;
  }
};

TEST_F(Tumble, FiveDiceSlowDownTwiceAndSettleFromLeftToRight) {
  const DiceAreaTest::Tumble run = RollAndSettle();
  for (int die = 1; die <= 5; ++die) {
    SCOPED_TRACE(die);
    EXPECT_EQ(run.ticks[die], ExpectedTicks(die));
    EXPECT_EQ(Game(w).Ticks()[die - 1], die + 18);
  }
  EXPECT_EQ(run.stopOrder, (std::vector<int>{1, 2, 3, 4, 5}));
  // Over only with die 5's last face, and then open for the next roll.
  EXPECT_EQ(run.endedAt, 1080);
  EXPECT_FALSE(Game(w).Rolling());
  EXPECT_TRUE(Ui(w).imgDiceRoll->isEnabled());
  EXPECT_TRUE(w->AllTumblesStopped());
  // The settled dice were evaluated: a chance is always worth their sum.
  EXPECT_EQ(Game(w).Hints()[catChance], std::accumulate(Game(w).Dice().begin(), Game(w).Dice().end(), 0));
}

TEST_F(Tumble, HeldDiceKeepTheirFacesWhileTheOthersRoll) {
  struct Case {
    std::vector<int> held;
    std::vector<int> rolling;
    int endedAt;
  };
  const Case cases[] = {
      {{2, 4}, {1, 3, 5}, 1080},  // ends on die 5's 23rd face
      {{2, 3, 4, 5}, {1}, 760},   // die 1 alone: 19 faces
      {{1, 2, 3, 5}, {4}, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.endedAt);
    Restart();
    RollAndSettle();
    const TDice before = Game(w).Dice();
    for (int die : c.held) Scene(w).FHeld[die - 1] = true;
    w->ShowGame();

    w->imgDiceRollClick();
    EXPECT_EQ(RunningTimers(), c.rolling);
    const DiceAreaTest::Tumble run = RunTumble();

    EXPECT_EQ(run.stopOrder, c.rolling);
    EXPECT_EQ(run.endedAt, c.endedAt);
    for (int die : c.held) {
      EXPECT_EQ(Game(w).Dice()[die - 1], before[die - 1]) << "die " << die;
      EXPECT_TRUE(run.ticks[die].empty());
      EXPECT_EQ(Game(w).Ticks()[die - 1], 0);
    }
    for (int die : c.rolling) EXPECT_EQ(Game(w).Ticks()[die - 1], die + 18);
  }
}

TEST_F(Tumble, ConsecutiveFacesDifferAndTheOtherFiveComeUpEvenly) {
  // Ticks of one die kept away from its last tick, so that only the faces change.
  Scene(w).FRolling = true;
  auto tick = [&] {
    Scene(w).FRolls[0] = 1;
    w->TumbleTick(1);
    return Game(w).Dice()[0];
  };

  // The chi-square bound is far beyond what chance reaches with any seed
  // (p < 0.0001 at 4 and 5 degrees of freedom), and far below a biased draw.
  auto chiSquare = [](const std::array<int, 7>& counts, const std::vector<int>& faces) {
    const double total =
        std::accumulate(faces.begin(), faces.end(), 0.0, [&](double s, int f) { return s + counts[f]; });
    const double expected = total / static_cast<double>(faces.size());
    double sum = 0;
    for (int f : faces) sum += (counts[f] - expected) * (counts[f] - expected) / expected;
    return sum;
  };

  std::array<std::array<int, 7>, 7> next{};  // next[previous][face]
  int previous = tick();
  for (int draw = 0; draw < 60000; ++draw) {
    const int face = tick();
    ASSERT_GE(face, 1);
    ASSERT_LE(face, 6);
    ASSERT_NE(face, previous) << "draw " << draw;
    ++next[previous][face];
    previous = face;
  }
  for (int p = 1; p <= 6; ++p) {
    std::vector<int> others;
    for (int f = 1; f <= 6; ++f)
      if (f != p) others.push_back(f);
    EXPECT_LT(chiSquare(next[p], others), 23.5) << "after face " << p;
  }

  // A die that has never rolled may land on any of the six.
  std::array<int, 7> first{};
  for (int draw = 0; draw < 12000; ++draw) {
    Scene(w).FDice[0] = 0;
    ++first[tick()];
  }
  EXPECT_LT(chiSquare(first, {1, 2, 3, 4, 5, 6}), 25.7);
}

TEST_F(Tumble, EveryTickPaintsItsNewFaceAtOnce) {
  ShowActive();
  w->imgDiceRollClick();
  for (int die = 1; die <= 5; ++die) {
    SCOPED_TRACE(die);
    PaintCounter paints{Ui(w).FDiceImages[die]};
    w->TumbleTick(die);
    EXPECT_EQ(paints.count, 1);
    EXPECT_EQ(paints.lastPicture, Session(w).FDieFaces[Game(w).Dice()[die - 1]].cacheKey());
  }
}

TEST_F(Tumble, TheRealTimersRunTheSameSchedule) {
  std::array<int, 6> ticks{};
  std::vector<int> stopOrder;
  for (int die = 1; die <= 5; ++die) {
    QTimer* timer = Ui(w).FDiceTimers[die];
    // Connected after the window's own handler, so it sees the tick's outcome.
    QObject::connect(timer, &QTimer::timeout, w.get(), [&, die, timer] {
      ++ticks[die];
      if (!timer->isActive()) stopOrder.push_back(die);
    });
  }
  QElapsedTimer clock;
  w->imgDiceRollClick();
  clock.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Game(w).Rolling(); }, 5000));
  EXPECT_GE(clock.elapsed(), 1000);  // the ideal is 1,080 ms; never early
  for (int die = 1; die <= 5; ++die) EXPECT_EQ(ticks[die], die + 18) << "die " << die;
  EXPECT_EQ(stopOrder, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(RunningTimers().empty());
}

TEST_F(Tumble, TheFirstFaceComesOneIntervalAfterTheRattle) {
  // Long enough for every timer to come due while the rattle holds the thread.
  sounds.blockingMs = 100;
  w->imgDiceRollClick();
  QCoreApplication::processEvents();
  for (int die = 1; die <= 5; ++die) EXPECT_EQ(Game(w).Ticks()[die - 1], 0) << "die " << die << " ticked at once";
  EXPECT_TRUE(QTest::qWaitFor([&] { return Game(w).Ticks()[0] > 0; }, 1000));
}

TEST_F(Tumble, StopDiceEndsARollInTheMiddle) {
  w->imgDiceRollClick();
  RunTumble(300);
  ASSERT_TRUE(Game(w).Rolling());
  const TDice faces = Game(w).Dice();
  const std::array<int, 5> counts = Game(w).Ticks();
  // Hints that the end of a roll would clear and recompute.
  Scene(w).FHints[catChance] = 99;

  w->StopDice();
  EXPECT_TRUE(RunningTimers().empty());
  EXPECT_FALSE(Game(w).Rolling());
  EXPECT_TRUE(Ui(w).imgDiceRoll->isEnabled());

  // A tick that was already on its way only stops its own timer.
  Ui(w).FDiceTimers[3]->start();
  w->TumbleTick(3);
  EXPECT_FALSE(Ui(w).FDiceTimers[3]->isActive());
  QTest::qWait(100);
  EXPECT_EQ(Game(w).Dice(), faces);
  EXPECT_EQ(Game(w).Ticks(), counts);
  EXPECT_EQ(Game(w).Hints()[catChance], 99) << "an abandoned roll is never evaluated";
}

TEST_F(Tumble, NoTimerRunsAndNothingRepaintsBetweenRolls) {
  ShowActive();
  PaintCounter idle{Ui(w).imgDice1, Ui(w).imgDice2, Ui(w).imgDice3, Ui(w).imgDice4, Ui(w).imgDice5, Ui(w).imgDiceRoll};
  QTest::qWait(150);
  EXPECT_EQ(idle.count, 0) << "before the first roll";

  w->imgDiceRollClick();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Game(w).Rolling(); }, 5000));
  QTest::qWait(30);  // whatever the last tick left to paint
  idle.count = 0;
  QTest::qWait(300);
  EXPECT_EQ(idle.count, 0) << "after the roll settled";
  EXPECT_TRUE(RunningTimers().empty());
}

}  // namespace

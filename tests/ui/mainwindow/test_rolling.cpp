/*
 * Checks what starting a roll, holding dice and releasing them do to the dice area, its sounds and
 * its messages. Rolls start with a direct call to imgDiceRollClick and are finished by RunTumble,
 * which plays the ticks on a simulated clock, so a check placed between the two calls sees the
 * dice still tumbling. Holds that are only a starting point are written into the scene, while
 * holds under test go through a click or its handler. Setup and action share one list of played
 * sounds, so a test that compares sounds has to clear the list once its setup has made any.
 */
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <functional>

#include "sound/Sound.h"
#include "ui/mainwindow/test_rolling_support.h"

namespace {
using Kind = ScriptedDialogs::Kind;

const QString kAllHeld = QStringLiteral("You have all your dice on hold.\r\rRemove at least one hold and roll again.");

// Calls back on every paint of the watched widget, while it is being painted.
class PaintSpy : public QObject {
 public:
  PaintSpy(QWidget* watched, std::function<void()> onPaint) : FOnPaint(std::move(onPaint)) {
    watched->installEventFilter(this);
  }
  // The filter runs before the widget handles its paint event, so the callback sees the state
  // about to be drawn. Returning false lets the event go on to the widget; true would swallow the
  // paint.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) FOnPaint();
    return false;
  }

 private:
  std::function<void()> FOnPaint;
};

class Rolling : public DiceAreaTest {
 protected:
  // The first roll of the turn, settled, so that dice can be held.
  void FirstRollSettled() {
    // This roll plays its own rattle, which is dropped afterwards so that sound checks count from
    // zero.
    RollAndSettle();
    sounds.played.clear();
  }

  // Asks isHidden and not isVisible, because children of a window that was never shown are not
  // visible, whatever their own state.
  bool BarShown(int die) const { return !Ui(w).FHoldShapes[die]->isHidden(); }
};

TEST_F(Rolling, RefusedRollsChangeNothing) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    int rollsBefore;
    QString caption;
  };
  // The first case clicks without running the tumble, so its roll is already counted and its
  // timers are still active. The last ends the game before any roll, hence a count of 0.
  const Case cases[] = {
      {"while the dice tumble", [this] { w->imgDiceRollClick(); }, 1, "Roll 1"},
      {"after three rolls",
       [this] {
         for (int roll = 0; roll < 3; ++roll) RollAndSettle();
       },
       3, "Roll 3"},
      {"after the game is over",
       [this] {
         Scene(w).FGameOver = true;
         w->ShowGame();
       },
       0, "Game Over"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    c.arrange();
    // Taken after the arranging step, since the running timers differ by case: five while the dice
    // tumble, none after three settled rolls.
    const std::vector<int> running = RunningTimers();
    const std::array<int, 5> ticks = Game(w).Ticks();
    sounds.played.clear();

    w->imgDiceRollClick();

    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(Game(w).RollsTaken(), c.rollsBefore);
    EXPECT_EQ(Ui(w).lblRoll->text(), c.caption);
    EXPECT_EQ(RunningTimers(), running);
    EXPECT_EQ(Game(w).Ticks(), ticks);
    EXPECT_TRUE(dialogs.Shown().empty());
  }
}

TEST_F(Rolling, AllFiveHeldIsRefusedWithAMessage) {
  FirstRollSettled();
  const TDice faces = Game(w).Dice();
  HoldQuietly({1, 2, 3, 4, 5});
  dialogs.Expect(Kind::Message, kAllHeld);

  w->imgDiceRollClick();

  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_TRUE(sounds.played.empty());
  EXPECT_TRUE(RunningTimers().empty());
  EXPECT_FALSE(Game(w).Rolling());
  // The refused click must not use up one of the turn's three rolls.
  EXPECT_EQ(Game(w).RollsTaken(), 1);
  EXPECT_EQ(Ui(w).lblRoll->text(), "Roll 1");
  EXPECT_TRUE(Ui(w).imgDiceRoll->isEnabled());
  EXPECT_TRUE(Ui(w).btnClearHolds->isEnabled());
  EXPECT_EQ(Game(w).Dice(), faces);
}

TEST_F(Rolling, TheRattleFollowsTheNumberOfHeldDiceAndBlocks) {
  struct Case {
    std::vector<int> held;
    std::vector<int> rolling;
    QString rattle;
  };
  // The sound changes between two and three held dice: with 1 and 4 held it is still DiceRattle1,
  // with 2, 3 and 5 held it is DiceRattle2.
  const Case cases[] = {
      {{}, {1, 2, 3, 4, 5}, "DiceRattle1.wav"},
      {{1, 4}, {2, 3, 5}, "DiceRattle1.wav"},
      {{2, 3, 5}, {1, 4}, "DiceRattle2.wav"},
      {{1, 2, 3, 4}, {5}, "DiceRattle2.wav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rattle.toStdString() + " with " + std::to_string(c.held.size()) + " held");
    Restart();
    FirstRollSettled();
    // Dice are numbered from 1 but FHeld counts from 0, so die 4 is FHeld[3]. HoldQuietly takes
    // only an initializer list, hence the loop over the vector.
    for (int die : c.held) Scene(w).FHeld[die - 1] = true;
    w->ShowGame();

    w->imgDiceRollClick();

    EXPECT_EQ(PlayedNames(), std::vector<QString>{c.rattle});
    ASSERT_EQ(sounds.played.size(), 1u);
    // Without the async flag the call returns only when the sound has ended, so the dice wait for
    // the rattle.
    EXPECT_FALSE(sounds.played[0].flags & sound::SND_ASYNC);
    EXPECT_EQ(RunningTimers(), c.rolling);
    EXPECT_TRUE(Game(w).Rolling());
  }
}

TEST_F(Rolling, PressedPictureAndVanishedDiceArePaintedBeforeTheRattle) {
  // A window that is not on the screen gets no paint events, and the spy would record nothing.
  ShowActive();
  FirstRollSettled();
  HoldQuietly({2, 4});
  struct Seen {
    qint64 picture;
    size_t soundsPlayed;
    std::array<bool, 6> dieShown;
    std::array<bool, 6> buttonEnabled;
  };
  std::vector<Seen> paints;
  PaintSpy spy(Ui(w).imgDiceRoll, [&] {
    // The cache key tells which pixmap is showing, as copies of a pixmap share it. The number of
    // sounds so far dates the paint: 0 means before the rattle, because the first roll's sounds
    // were cleared.
    Seen seen{Ui(w).imgDiceRoll->Picture().cacheKey(), sounds.played.size(), {}, {}};
    for (int i = 1; i <= 5; ++i) {
      seen.dieShown[i] = !Ui(w).FDiceImages[i]->isHidden();
      seen.buttonEnabled[i] = Ui(w).FHoldButtons[i]->isEnabled();
    }
    paints.push_back(seen);
  });

  w->imgDiceRollClick();

  // What the player sees while the rattle plays is the last paint before it.
  auto beforeRattle = std::find_if(paints.rbegin(), paints.rend(), [](const Seen& s) { return s.soundsPlayed == 0; });
  ASSERT_NE(beforeRattle, paints.rend());
  EXPECT_EQ(beforeRattle->picture, Session(w).FRollPicPressed.cacheKey());
  for (int i = 1; i <= 5; ++i) {
    const bool held = i == 2 || i == 4;
    EXPECT_EQ(beforeRattle->dieShown[i], held) << "die " << i;
    EXPECT_EQ(beforeRattle->buttonEnabled[i], held) << "die " << i;
  }

  // Once the rattle is over every die is back, ready to be held mid-tumble.
  EXPECT_EQ(Ui(w).imgDiceRoll->Picture().cacheKey(), Session(w).FRollPic.cacheKey());
  EXPECT_FALSE(Ui(w).imgDiceRoll->isEnabled());
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FALSE(Ui(w).FDiceImages[i]->isHidden());
    EXPECT_TRUE(Ui(w).FDiceImages[i]->isEnabled());
    EXPECT_TRUE(Ui(w).FHoldButtons[i]->isEnabled());
  }
}

TEST_F(Rolling, ThreeRollsAreCountedThenTheTurnsDiceAreDone) {
  EXPECT_EQ(Ui(w).lblRoll->text(), "Roll Dice");
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FALSE(Ui(w).FHoldButtons[i]->isEnabled());
    EXPECT_TRUE(Ui(w).FDiceImages[i]->isHidden());
  }
  const char* captions[] = {"Roll 1", "Roll 2", "Roll 3"};
  for (int roll = 0; roll < 3; ++roll) {
    w->imgDiceRollClick();
    EXPECT_EQ(Game(w).RollsTaken(), roll + 1);
    EXPECT_EQ(Ui(w).lblRoll->text(), captions[roll]);
    RunTumble();
    EXPECT_FALSE(Game(w).Rolling());
    // The roll picture disappears only when the third roll has settled, not when it starts.
    EXPECT_EQ(Ui(w).imgDiceRoll->isHidden(), roll == 2);
  }
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FALSE(Ui(w).FHoldButtons[i]->isEnabled());
    EXPECT_FALSE(Ui(w).FDiceImages[i]->isEnabled());
  }
  EXPECT_FALSE(Ui(w).btnClearHolds->isEnabled());
}

TEST_F(Rolling, HoldAndReleaseThroughTheButtonOrTheDiePicture) {
  ShowActive();
  FirstRollSettled();
  for (bool viaPicture : {false, true}) {
    SCOPED_TRACE(viaPicture ? "die picture" : "hold button");
    sounds.played.clear();
    auto click = [&] {
      // The cast gives both branches of the conditional one common type, QWidget*.
      QWidget* target = viaPicture ? static_cast<QWidget*>(Ui(w).FDiceImages[3]) : Ui(w).FHoldButtons[3];
      QTest::mouseClick(target, Qt::LeftButton);
    };

    // Each pass ends with die 3 released, so the second starts from the same state as the first.
    click();
    EXPECT_TRUE(Ui(w).FHoldButtons[3]->Down());
    EXPECT_EQ(Ui(w).FHoldButtons[3]->text(), "Release");
    EXPECT_TRUE(BarShown(3));
    EXPECT_TRUE(Ui(w).btnClearHolds->isEnabled());

    click();
    EXPECT_FALSE(Ui(w).FHoldButtons[3]->Down());
    EXPECT_EQ(Ui(w).FHoldButtons[3]->text(), "Hold");
    EXPECT_FALSE(BarShown(3));
    EXPECT_FALSE(Ui(w).btnClearHolds->isEnabled());

    EXPECT_EQ(PlayedNames(), (std::vector<QString>{"Hold.wav", "Release.wav"}));
    for (const sound::TPlayedSound& played : sounds.played) EXPECT_TRUE(played.flags & sound::SND_ASYNC);
    for (int other : {1, 2, 4, 5}) EXPECT_FALSE(Ui(w).FHoldButtons[other]->Down());
  }
}

TEST_F(Rolling, AClickFromElsewhereCountsAsAHold) {
  // The sender is the window itself, neither a hold button nor a die picture.
  w->spdDice1Click(w.get());
  EXPECT_EQ(PlayedNames(), std::vector<QString>{"Hold.wav"});
}

TEST_F(Rolling, ClearAllHoldsIsHeardOnlyWhenThePlayerClicksIt) {
  ShowActive();
  FirstRollSettled();
  HoldQuietly({1, 5});
  QTest::mouseClick(Ui(w).btnClearHolds, Qt::LeftButton);
  // One sound for the whole click, although two dice are released.
  EXPECT_EQ(PlayedNames(), std::vector<QString>{"Release.wav"});
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FALSE(Ui(w).FHoldButtons[i]->Down());
    EXPECT_EQ(Ui(w).FHoldButtons[i]->text(), "Hold");
    EXPECT_FALSE(BarShown(i));
  }
  EXPECT_FALSE(Ui(w).btnClearHolds->isEnabled());

  // A new turn releases the holds on the window's behalf, silently.
  HoldQuietly({2, 3});
  // Drops the Release.wav of the click above, so that anything heard now comes from StartTurn.
  sounds.played.clear();
  w->StartTurn();
  EXPECT_TRUE(sounds.played.empty());
  EXPECT_FALSE(w->AnyDieHeld());
  EXPECT_FALSE(BarShown(2));
}

TEST_F(Rolling, ClearAllHoldsFollowsTheHoldsButNotOnTheThirdRoll) {
  w->imgDiceRollClick();
  EXPECT_FALSE(Ui(w).btnClearHolds->isEnabled()) << "nothing held on the first roll";
  RunTumble();

  HoldQuietly({2});
  w->imgDiceRollClick();
  EXPECT_TRUE(Ui(w).btnClearHolds->isEnabled()) << "second roll with a die held";
  RunTumble();

  // Die 2 is still held from before the second roll, so the disabled button below is due to the
  // third roll and not to a lack of holds.
  w->imgDiceRollClick();
  EXPECT_EQ(Ui(w).lblRoll->text(), "Roll 3");
  EXPECT_FALSE(Ui(w).btnClearHolds->isEnabled()) << "third roll, die 2 still held";
  // Holds may still change while the third roll tumbles.
  w->imgDice4Click();
  EXPECT_TRUE(Ui(w).FHoldButtons[4]->Down());
  EXPECT_TRUE(Ui(w).btnClearHolds->isEnabled());
  RunTumble();
  EXPECT_FALSE(Ui(w).btnClearHolds->isEnabled()) << "the turn's dice are done";
}

}  // namespace

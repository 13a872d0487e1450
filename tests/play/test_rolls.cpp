// Rolling, holding and the tumble's schedule on the plain value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameProbe.h"
#include "play/Choice.h"
#include "play/Roll.h"
#include "play/Tumble.h"
#include "play/Turns.h"

using namespace play;

namespace {

TEST(GameRolls, TheCaptionFollowsTheRollsAndTheEnd) {
  TGame game;
  NewGame(game, false);
  const char* expected[] = {"Roll Dice", "Roll 1", "Roll 2", "Roll 3"};
  // The captions cover 0 to 3 rolls taken, so a larger kRollsPerTurn would read past the array.
  for (int rolls = 0; rolls <= kRollsPerTurn; ++rolls) {
    Scene(game).FRollsTaken = rolls;
    EXPECT_EQ(RollCaption(game), expected[rolls]);
  }
  // The end of the game outranks the roll count, which is still at its maximum here.
  Scene(game).FGameOver = true;
  EXPECT_EQ(RollCaption(game), "Game Over");
}

TEST(GameRolls, ARollStartsOnlyAtRestWithRollsLeftInAGameThatGoesOn) {
  TGame game;
  NewGame(game, false);
  for (int rolls = 0; rolls <= kRollsPerTurn; ++rolls) {
    Scene(game).FRollsTaken = rolls;
    EXPECT_EQ(RollAllowed(game), rolls < kRollsPerTurn) << rolls;
  }
  // One roll taken leaves two, so the refusals below can come only from the rolling flag and then
  // from the end of the game.
  Scene(game).FRollsTaken = 1;
  Scene(game).FRolling = true;
  EXPECT_FALSE(RollAllowed(game));
  Scene(game).FRolling = false;
  Scene(game).FGameOver = true;
  EXPECT_FALSE(RollAllowed(game));
}

TEST(GameRolls, HoldsDecideTheRattleAndWhetherAnyDieIsLeftToRoll) {
  struct Case {
    std::array<bool, kDiceCount> held;
    int count;
    bool rattlesHeld;
  };
  // The rattle changes between two and three held dice: two give false, three give true.
  for (const Case& c :
       {Case{{false, false, false, false, false}, 0, false}, Case{{false, true, false, true, false}, 2, false},
        Case{{true, false, true, false, true}, 3, true}, Case{{true, true, true, true, true}, 5, true}}) {
    TGame game;
    Scene(game).FHeld = c.held;
    EXPECT_EQ(HeldCount(game), c.count);
    EXPECT_EQ(AnyDieHeld(game), c.count > 0);
    EXPECT_EQ(AllDiceHeld(game), c.count == kDiceCount);
    EXPECT_EQ(RattlesHeld(game), c.rattlesHeld);
  }
}

TEST(GameRolls, ARollBeginsItsTumblesAfresh) {
  TGame game;
  // These are the tick counts a finished roll leaves, 18 plus the number of each die. Ticks() must
  // read zero afterwards, or the next roll would start beyond its last tick.
  Scene(game).FRolls = {19, 20, 21, 22, 23};
  BeginRoll(game);
  EXPECT_TRUE(game.Rolling());
  EXPECT_EQ(game.Ticks(), (std::array<int, kDiceCount>{}));
}

// Die n is the nth of the value's arrays, whichever way it is changed.
TEST(GameRolls, AHoldKeepsBackTheDieItNamesAndNoOther) {
  // Dice are numbered from 1 but stored from 0, so die 3 is Held(3) and also Holds()[2]. Both
  // views are compared for each die.
  for (int die = 1; die <= kDiceCount; ++die) {
    SCOPED_TRACE(die);
    TGame game;
    NewGame(game, false);
    SetHold(game, die, true);
    for (int other = 1; other <= kDiceCount; ++other) {
      EXPECT_EQ(game.Held(other), other == die) << other;
      EXPECT_EQ(game.Holds()[other - 1], other == die) << other;
    }
    EXPECT_FALSE(RattlesHeld(game));
    SetHold(game, die, false);
    EXPECT_FALSE(AnyDieHeld(game));
  }
  TGame game;
  for (const int die : {1, 3, 5}) SetHold(game, die, true);
  EXPECT_TRUE(RattlesHeld(game)) << "three kept back";
  ClearHolds(game);
  EXPECT_EQ(HeldCount(game), 0);
}

TEST(GameTumble, ATickTurnsUpTheDrawnFaceOfItsOwnDieAndCountsIt) {
  struct Case {
    int die;
    int face;  // showing before the tick; 0 before the die has ever rolled
    int draw;
    int next;
  };
  // The draw counts through the faces other than the one showing. From 4, draw 2 gives 3 but draw
  // 3 skips the 4 and gives 5; from 0 there is nothing to skip, so draw 5 gives 6.
  for (const Case& c :
       {Case{1, 0, 0, 1}, Case{2, 0, 5, 6}, Case{3, 4, 2, 3}, Case{4, 4, 3, 5}, Case{5, 6, 4, 5}, Case{5, 1, 0, 2}}) {
    SCOPED_TRACE(testing::Message() << "die " << c.die << " from " << c.face << " draw " << c.draw);
    TGame game;
    // All the other dice show 2 and have no ticks, so a tick that reached the wrong die would be
    // seen in its face or its count.
    Scene(game).FDice = {2, 2, 2, 2, 2};
    Scene(game).FDice[c.die - 1] = c.face;
    BeginRoll(game);
    EXPECT_EQ(TickDie(game, c.die, c.draw), TTick::Face);
    for (int die = 1; die <= kDiceCount; ++die) {
      EXPECT_EQ(game.Face(die), die == c.die ? c.next : 2) << die;
      EXPECT_EQ(game.Ticks(die), die == c.die ? 1 : 0) << die;
    }
  }
}

// A roll on the value as the window plays it: begun, counted once the dice
// are on their way, each die not held ticked until it lies still, ended.
TEST(GameRolls, ARollRunsFromItsStartToItsEndOnTheValue) {
  struct Case {
    const char* name;
    std::vector<int> held;
    int rollsBefore;
  };
  for (const Case& c : {Case{"first, none held", {}, 0}, Case{"second, two held", {2, 4}, 1},
                        Case{"last, four held", {1, 2, 3, 5}, 2}}) {
    SCOPED_TRACE(c.name);
    TGame game;
    NewGame(game, false);
    StartTurn(game);
    // StartTurn clears the roll count and the holds, so both have to be set after it.
    Scene(game).FRollsTaken = c.rollsBefore;
    // Each die shows its own number, which lets the check on held dice compare the face with the
    // die.
    Scene(game).FDice = {1, 2, 3, 4, 5};
    for (const int die : c.held) SetHold(game, die, true);
    ASSERT_TRUE(RollAllowed(game));

    BeginRoll(game);
    CountRoll(game);
    EXPECT_TRUE(game.Rolling());
    EXPECT_EQ(game.RollsTaken(), c.rollsBefore + 1);
    EXPECT_EQ(RollCaption(game), std::string("Roll ") + std::to_string(c.rollsBefore + 1));
    EXPECT_FALSE(RollAllowed(game)) << "not while the dice tumble";
    EXPECT_FALSE(CanScore(game, catChance)) << "not while the dice tumble";

    for (int die = 1; die <= kDiceCount; ++die) {
      if (game.Held(die)) continue;
      int ticks = 0;
      for (;;) {
        // The longest tumble is 23 ticks, so 40 turns a schedule that never ends into a failure
        // instead of a hang.
        ASSERT_LT(ticks, 40) << "die " << die << " never stops";
        const int before = game.Face(die);
        // The draw must stay below the number of choices, 6 for a blank die and 5 otherwise; the
        // remainder keeps it there without chance.
        const TTick tick = TickDie(game, die, ticks % FaceChoices(before));
        ++ticks;
        EXPECT_NE(game.Face(die), before) << "die " << die << " tick " << ticks;
        if (tick == TTick::Last) break;
      }
      // Die 1 stops on tick 19 and die 5 on tick 23. The last tick turns up a new face too, which
      // is why the face is compared before the loop is left.
      EXPECT_EQ(ticks, die + 18);
      EXPECT_EQ(game.Ticks(die), die + 18);
    }
    for (const int die : c.held) {
      EXPECT_EQ(game.Face(die), die) << "a held die keeps its face";
      EXPECT_EQ(game.Ticks(die), 0);
    }

    EndRoll(game);
    EXPECT_FALSE(game.Rolling());
    EXPECT_EQ(RollAllowed(game), c.rollsBefore + 1 < kRollsPerTurn);
    EXPECT_TRUE(CanScore(game, catChance));
    EXPECT_EQ(HeldCount(game), static_cast<int>(c.held.size())) << "holds outlast the roll";
  }
}

// Each die ticks at 20 ms for its first 8 ticks, 40 ms for the next 7 and
// 80 ms from then on; die i shows its last face on its (i + 18)th tick.
TEST(GameTumble, EachDieSlowsTwiceAndStopsOneTickAfterTheDieBeforeIt) {
  for (int die = 1; die <= kDiceCount; ++die) {
    SCOPED_TRACE(die);
    int interval = kTumbleInterval;
    int elapsed = 0;
    int ticks = 0;
    for (;;) {
      ASSERT_LT(ticks, 40);
      elapsed += interval;
      // TumbleTick is given the number of ticks already done, so the first call passes 0.
      const TTick tick = TumbleTick(die, ticks++);
      // A slow-down lengthens the wait before the next tick, not the one just ended, whose time
      // has already been added.
      if (tick == TTick::SlowDown) interval *= 2;
      if (tick == TTick::Last) break;
    }
    EXPECT_EQ(ticks, die + 18);
    EXPECT_EQ(interval, 4 * kTumbleInterval);
    // For die 1 this is 160 + 280 + 320 = 760 ms, and for die 5 it is 160 + 280 + 640 = 1080 ms.
    EXPECT_EQ(elapsed, 8 * 20 + 7 * 40 + (die + 3) * 80);
  }
}

TEST(GameTumble, ANewFaceNeverRepeatsTheOneShowingAndEveryOtherIsReachable) {
  EXPECT_EQ(FaceChoices(0), 6);
  for (int draw = 0; draw < 6; ++draw) EXPECT_EQ(NextFace(0, draw), draw + 1);
  for (int current = 1; current <= 6; ++current) {
    SCOPED_TRACE(current);
    ASSERT_EQ(FaceChoices(current), 5);
    // Indexed by the face itself, so slot 0 stays unused.
    std::array<bool, 7> reached{};
    for (int draw = 0; draw < 5; ++draw) {
      const int face = NextFace(current, draw);
      ASSERT_GE(face, 1);
      ASSERT_LE(face, 6);
      EXPECT_NE(face, current);
      reached[face] = true;
    }
    // Five draws have to reach five different faces, so no two draws share one and an even draw
    // gives an even choice.
    for (int face = 1; face <= 6; ++face) EXPECT_EQ(reached[face], face != current) << face;
  }
}

}  // namespace

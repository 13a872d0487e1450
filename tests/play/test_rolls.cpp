// Rolling, holding and the tumble's schedule on the plain value.
#include <gtest/gtest.h>

#include "play/Roll.h"
#include "play/Tumble.h"
#include "play/Turns.h"

using namespace play;

namespace {

TEST(GameRolls, TheCaptionFollowsTheRollsAndTheEnd) {
  TGame game;
  NewGame(game, false);
  const char* expected[] = {"Roll Dice", "Roll 1", "Roll 2", "Roll 3"};
  for (int rolls = 0; rolls <= kRollsPerTurn; ++rolls) {
    game.FRollsTaken = rolls;
    EXPECT_EQ(RollCaption(game), expected[rolls]);
  }
  game.FGameOver = true;
  EXPECT_EQ(RollCaption(game), "Game Over");
}

TEST(GameRolls, ARollStartsOnlyAtRestWithRollsLeftInAGameThatGoesOn) {
  TGame game;
  NewGame(game, false);
  for (int rolls = 0; rolls <= kRollsPerTurn; ++rolls) {
    game.FRollsTaken = rolls;
    EXPECT_EQ(RollAllowed(game), rolls < kRollsPerTurn) << rolls;
  }
  game.FRollsTaken = 1;
  game.FRolling = true;
  EXPECT_FALSE(RollAllowed(game));
  game.FRolling = false;
  game.FGameOver = true;
  EXPECT_FALSE(RollAllowed(game));
}

TEST(GameRolls, HoldsDecideTheRattleAndWhetherAnyDieIsLeftToRoll) {
  struct Case {
    std::array<bool, kDiceCount> held;
    int count;
    bool rattlesHeld;
  };
  for (const Case& c : {Case{{false, false, false, false, false}, 0, false},
                        Case{{false, true, false, true, false}, 2, false},
                        Case{{true, false, true, false, true}, 3, true},
                        Case{{true, true, true, true, true}, 5, true}}) {
    TGame game;
    game.FHeld = c.held;
    EXPECT_EQ(HeldCount(game), c.count);
    EXPECT_EQ(AnyDieHeld(game), c.count > 0);
    EXPECT_EQ(AllDiceHeld(game), c.count == kDiceCount);
    EXPECT_EQ(RattlesHeld(game), c.rattlesHeld);
  }
}

TEST(GameRolls, ARollBeginsItsTumblesAfresh) {
  TGame game;
  game.FRolls = {19, 20, 21, 22, 23};
  BeginRoll(game);
  EXPECT_TRUE(game.FRolling);
  EXPECT_EQ(game.FRolls, (std::array<int, kDiceCount>{}));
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
      const TTick tick = TumbleTick(die, ticks++);
      if (tick == TTick::SlowDown) interval *= 2;
      if (tick == TTick::Last) break;
    }
    EXPECT_EQ(ticks, die + 18);
    EXPECT_EQ(interval, 4 * kTumbleInterval);
    EXPECT_EQ(elapsed, 8 * 20 + 7 * 40 + (die + 3) * 80);
  }
}

TEST(GameTumble, ANewFaceNeverRepeatsTheOneShowingAndEveryOtherIsReachable) {
  EXPECT_EQ(FaceChoices(0), 6);
  for (int draw = 0; draw < 6; ++draw) EXPECT_EQ(NextFace(0, draw), draw + 1);
  for (int current = 1; current <= 6; ++current) {
    SCOPED_TRACE(current);
    ASSERT_EQ(FaceChoices(current), 5);
    std::array<bool, 7> reached{};
    for (int draw = 0; draw < 5; ++draw) {
      const int face = NextFace(current, draw);
      ASSERT_GE(face, 1);
      ASSERT_LE(face, 6);
      EXPECT_NE(face, current);
      reached[face] = true;
    }
    for (int face = 1; face <= 6; ++face) EXPECT_EQ(reached[face], face != current) << face;
  }
}

}  // namespace

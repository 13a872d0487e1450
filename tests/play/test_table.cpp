// What the window may offer and show, decided from the game alone.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "GameProbe.h"
#include "play/Roll.h"
#include "play/Table.h"
#include "play/Turns.h"

using namespace play;

namespace {

// A moment of a turn: rolls taken, rolling or at rest, one die held or none,
// the dice a five of a kind or not, the game over or going on.
struct TableCase {
  const char* name;
  int rolls;
  bool rolling;
  bool held;
  bool quintaro;
  bool gameOver;
  bool holds, clearHolds, dice, rollPicture;
};

const TableCase kTableCases[] = {
    {"before the first roll", 0, false, false, false, false, false, false, false, true},
    {"the first roll tumbling", 1, true, false, false, false, true, false, true, true},
    {"after the first roll", 1, false, false, false, false, true, false, true, true},
    {"after the first roll with a hold", 1, false, true, false, false, true, true, true, true},
    {"after the second roll with a hold", 2, false, true, false, false, true, true, true, true},
    // The third roll's tumble may still be held, but no roll is left to clear holds for.
    {"the third roll tumbling with a hold", 3, true, true, false, false, true, false, true, true},
    {"after the third roll", 3, false, true, false, false, false, false, true, false},
    {"a five of a kind settled", 1, false, false, true, false, true, false, true, false},
    {"a five of a kind still tumbling", 1, true, false, true, false, true, false, true, true},
    {"the game over", 3, false, true, false, true, false, false, true, false},
};

class TableMoments : public ::testing::TestWithParam<TableCase> {};

TEST_P(TableMoments, OfferAndShowWhatTheTurnAllows) {
  const TableCase& c = GetParam();
  TGame game;
  NewGame(game, false);
  Scene(game).FRollsTaken = c.rolls;
  Scene(game).FRolling = c.rolling;
  Scene(game).FHeld[2] = c.held;
  Scene(game).FDice = c.quintaro ? TDice{4, 4, 4, 4, 4} : TDice{1, 2, 4, 4, 6};
  Scene(game).FGameOver = c.gameOver;
  EXPECT_EQ(HoldsAllowed(game), c.holds);
  EXPECT_EQ(ClearHoldsAllowed(game), c.clearHolds);
  EXPECT_EQ(DiceShown(game), c.dice);
  EXPECT_EQ(RollPictureShown(game), c.rollPicture);
}

INSTANTIATE_TEST_SUITE_P(Moments, TableMoments, ::testing::ValuesIn(kTableCases),
                         [](const auto& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

TEST(Table, AHoldChangedDuringTheLastTumbleOffersClearAllHoldsAgain) {
  TGame game;
  NewGame(game, false);
  Scene(game).FRollsTaken = 2;
  Scene(game).FHeld[1] = true;
  BeginRoll(game);
  CountRoll(game);
  EXPECT_FALSE(ClearHoldsAllowed(game));
  SetHold(game, 4, true);
  EXPECT_TRUE(ClearHoldsAllowed(game));
  EndRoll(game);
  EXPECT_FALSE(ClearHoldsAllowed(game)) << "the turn's dice are done";
}

TEST(Table, AScratchedFiveOfAKindLeavesTheRollPictureInView) {
  TGame game;
  NewGame(game, false);
  Scene(game).FScores[0][catQuintaro] = 0;
  Scene(game).FRollsTaken = 1;
  Scene(game).FDice = {4, 4, 4, 4, 4};
  EXPECT_TRUE(RollPictureShown(game));
}

}  // namespace

// Games and turns on the plain value: no window, no Qt.
#include <gtest/gtest.h>

#include "GameProbe.h"
#include "play/Turns.h"

using namespace play;

namespace {

// Checks how games and turns are counted, from NewGame through AdvanceTurn to the end of the game.
// Fields are first set to leftovers or to a chosen turn, then one call is made and the result read
// through the accessors. AdvanceTurn moves the turn number and the finished count but not the
// player; the caller follows it with SwitchPlayer while it answers true. The whole-game test runs
// that loop from start to end.
TEST(GameTurns, ANewGameEmptiesBothSheetsAndCountsTurnsPerPlayer) {
  for (const bool two : {false, true}) {
    TGame game;
    // Leftovers of a finished game, written before NewGame so that each reset has something to
    // undo.
    Scene(game).FScores[1][catChance] = 20;
    Scene(game).FHints[catOnes] = 3;
    Scene(game).FCurrentPlayer = 1;
    Scene(game).FGameOver = true;
    Scene(game).FFinishedCount = 2;
    NewGame(game, two);
    EXPECT_EQ(game.GameSerial(), 1);
    // Thirteen turns for each player: 13 alone, 2 * 13 = 26 for two.
    EXPECT_EQ(game.MaxTurns(), two ? 26 : 13);
    EXPECT_EQ(game.TurnNumber(), 1);
    EXPECT_EQ(game.CurrentPlayer(), 0);
    EXPECT_EQ(game.FinishedCount(), 0);
    EXPECT_FALSE(game.GameOver());
    EXPECT_EQ(TwoPlayers(game), two);
    for (const TScoreColumn& column : game.Scores())
      for (int entry : column) EXPECT_EQ(entry, kEmpty);
    for (int hint : game.Hints()) EXPECT_EQ(hint, kEmpty);
  }
}

TEST(GameTurns, StartingATurnForgetsRollsHintsAndHolds) {
  TGame game;
  Scene(game).FRollsTaken = 3;
  Scene(game).FHints[catChance] = 17;
  Scene(game).FHeld = {true, false, true, true, false};
  // Five different faces, so a cleared or reordered set of dice would show.
  Scene(game).FDice = {1, 2, 3, 4, 5};
  StartTurn(game);
  EXPECT_EQ(game.RollsTaken(), 0);
  EXPECT_EQ(game.Hints()[catChance], kEmpty);
  EXPECT_EQ(game.Holds(), (std::array<bool, kDiceCount>{}));
  EXPECT_EQ(game.Dice(), (TDice{1, 2, 3, 4, 5})) << "the dice keep showing their faces";
}

// From the turn just played to what follows it.
struct TurnCase {
  const char* name;
  bool two;
  int turn;  // the turn just played
  // Set by hand because the case jumps straight to its turn; the last turn of a pair needs the 1
  // that turn 25 would have left.
  int finishedBefore;
  bool nextTurn;  // AdvanceTurn's answer
  int finishedAfter;
  bool gameOver;
  bool announces;  // the next player is named before the turn moves on
  bool allFinished;
};

class TurnTable : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnTable, AdvanceTurnCountsFinishedPlayers) {
  const TurnCase& c = GetParam();
  TGame game;
  NewGame(game, c.two);
  Scene(game).FTurnNumber = c.turn;
  Scene(game).FFinishedCount = c.finishedBefore;
  // Must be asked before AdvanceTurn, as it judges the turn just played and the number moves on in
  // the next call.
  EXPECT_EQ(AnnouncesNextPlayer(game), c.announces);
  EXPECT_EQ(AdvanceTurn(game), c.nextTurn);
  // The number goes up even after the last turn, so a finished solo game stands at 14, one above
  // its maximum.
  EXPECT_EQ(game.TurnNumber(), c.turn + 1);
  EXPECT_EQ(game.FinishedCount(), c.finishedAfter);
  EXPECT_EQ(game.GameOver(), c.gameOver);
  EXPECT_EQ(AllPlayersFinished(game), c.allFinished);
}

// In a pair, turn 25 raises the finished count from 0 to 1 and play goes on; turn 26 raises it to
// 2, which ends the game. A solo game ends at a count of 1, after turn 13.
INSTANTIATE_TEST_SUITE_P(Turns, TurnTable,
                         ::testing::Values(TurnCase{"soloFirst", false, 1, 0, true, 0, false, false, false},
                                           TurnCase{"soloTwelfth", false, 12, 0, true, 0, false, false, false},
                                           TurnCase{"soloLast", false, 13, 0, false, 1, true, false, true},
                                           TurnCase{"pairFirst", true, 1, 0, true, 0, false, true, false},
                                           TurnCase{"pairBeforePlayer1sLast", true, 24, 0, true, 0, false, true, false},
                                           // Turn 25 is player 1's last: turn 26 is player 2's alone.
                                           TurnCase{"pairPlayer1sLast", true, 25, 0, true, 1, false, true, false},
                                           TurnCase{"pairLast", true, 26, 1, false, 2, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameTurns, OnlyATwoPlayerGameSwitchesPlayers) {
  TGame solo;
  NewGame(solo, false);
  EXPECT_FALSE(SwitchPlayer(solo));
  EXPECT_EQ(solo.CurrentPlayer(), 0);

  TGame pair;
  NewGame(pair, true);
  EXPECT_TRUE(SwitchPlayer(pair));
  EXPECT_EQ(pair.CurrentPlayer(), 1);
  EXPECT_TRUE(SwitchPlayer(pair));
  EXPECT_EQ(pair.CurrentPlayer(), 0);
}

TEST(GameTurns, AWholeTwoPlayerGameAlternatesAndEndsAfterTwentySixTurns) {
  TGame game;
  NewGame(game, true);
  int turnsPlayed[2] = {0, 0};
  int turns = 0;
  // The count also goes up on the pass that ends the loop, so the last turn is included in the 26.
  for (bool more = true; more; ++turns) {
    // Stops the test if AdvanceTurn never answers false, which would otherwise loop for ever.
    ASSERT_LT(turns, 30);
    ++turnsPlayed[game.CurrentPlayer()];
    more = AdvanceTurn(game);
    // No switch after the last turn; the first player starts, so the turns split 13 and 13.
    if (more) SwitchPlayer(game);
  }
  EXPECT_EQ(turns, 26);
  EXPECT_EQ(turnsPlayed[0], 13);
  EXPECT_EQ(turnsPlayed[1], 13);
  EXPECT_TRUE(AllPlayersFinished(game));
}

}  // namespace

namespace {

TEST(GameTurns, AGameIsInProgressUntilItsLastTurnHasBeenPlayed) {
  for (const bool two : {false, true}) {
    TGame game;
    NewGame(game, two);
    // The last turn still counts as in progress while it is being played; only AdvanceTurn ends
    // it.
    Scene(game).FTurnNumber = game.MaxTurns();
    EXPECT_TRUE(GameInProgress(game));
    AdvanceTurn(game);
    EXPECT_FALSE(GameInProgress(game));
  }
}

}  // namespace

namespace {

TEST(GameTurns, TheNamesStayFromGameToGameUntilOthersAreGiven) {
  TGame game;
  NamePlayers(game, u"Ann", u"Bob");
  // Started twice, so the names have to survive both a first game and a following one.
  NewGame(game, true);
  NewGame(game, true);
  EXPECT_EQ(game.Name(0), u"Ann");
  EXPECT_EQ(game.Name(1), u"Bob");
  NamePlayers(game, u"Cid", u"");
  EXPECT_EQ(game.Name(0), u"Cid");
  EXPECT_TRUE(game.Name(1).empty());
}

}  // namespace

// The steps a player takes, from the game before to the game after and what
// the window is told to carry out.
#include <gtest/gtest.h>

#include "GameProbe.h"
#include "play/Choice.h"
#include "play/Steps.h"
#include "play/Turns.h"

using namespace play;

namespace {

// Takes single steps on a prepared game and checks both halves of each: the changed game and the
// returned step that tells the window what to carry out. Scene sets the moment, then ToggleHold,
// Roll, Settle, Enter, EndTurn or PassDice moves the game on. In play they follow that order: a
// roll begins, settles, leads to an entry, the turn ends and the dice pass. EndTurn leaves the
// current player alone; PassDice makes the change.
TEST(Steps, AHoldTogglesItsOwnDieAndSaysWhichWayItWent) {
  TGame game;
  NewGame(game, false);
  Scene(game).FRollsTaken = 1;
  // Dice are numbered from 1 here but stored from 0, so die 4 is the fourth entry, index 3.
  THoldStep step = ToggleHold(game, 4);
  EXPECT_EQ(step.Die, 4);
  EXPECT_TRUE(step.Held);
  EXPECT_EQ(game.Holds(), (std::array<bool, kDiceCount>{false, false, false, true, false}));
  step = ToggleHold(game, 4);
  EXPECT_FALSE(step.Held);
  EXPECT_EQ(game.Holds(), (std::array<bool, kDiceCount>{}));
  ToggleHold(game, 1);
  ToggleHold(game, 5);
  ClearAllHolds(game);
  EXPECT_EQ(game.Holds(), (std::array<bool, kDiceCount>{}));
}

TEST(Steps, ARollIsRefusedAtTheWrongMomentAndToldWhenEveryDieIsHeld) {
  TGame game;
  NewGame(game, false);
  Scene(game).FRolling = true;
  EXPECT_EQ(Roll(game).Answer, TRollAnswer::Refused);
  Scene(game).FRolling = false;
  // At rest again, so this refusal comes from the used-up rolls alone.
  Scene(game).FRollsTaken = kRollsPerTurn;
  EXPECT_EQ(Roll(game).Answer, TRollAnswer::Refused);
  Scene(game).FRollsTaken = 1;
  Scene(game).FHeld.fill(true);
  EXPECT_EQ(Roll(game).Answer, TRollAnswer::AllHeld);
  EXPECT_EQ(game.RollsTaken(), 1) << "a refused roll is not counted";
  EXPECT_FALSE(game.Rolling());
}

TEST(Steps, ARollIsCountedAsItBeginsAndItsRattleFollowsTheHolds) {
  for (const int held : {0, 2, 3, 4}) {
    TGame game;
    NewGame(game, false);
    Scene(game).FRollsTaken = 1;
    // Leftovers from an earlier roll, which Roll must clear from the tick counts.
    Scene(game).FRolls = {9, 9, 9, 9, 9};
    for (int i = 0; i < held; ++i) Scene(game).FHeld[i] = true;
    const TRollStep step = Roll(game);
    EXPECT_EQ(step.Answer, TRollAnswer::Rolls);
    // Three or more held dice count as the heavy case, so 2 held gives false and 3 gives true.
    EXPECT_EQ(step.HeavyRattle, held > 2) << held;
    EXPECT_EQ(game.RollsTaken(), 2);
    EXPECT_TRUE(game.Rolling());
    EXPECT_EQ(game.Ticks(), (std::array<int, kDiceCount>{}));
  }
}

TEST(Steps, SettlingHintsTheDiceOrLetsAFiveOfAKindEnterItself) {
  TGame game;
  NewGame(game, false);
  Scene(game).FRollsTaken = 1;
  Scene(game).FRolling = true;
  // A stale hint that must give way to the new sum, 2+2+2+5+5 = 16.
  Scene(game).FHints[catChance] = 30;  // the last roll's
  Scene(game).FDice = {2, 2, 2, 5, 5};
  TSettleStep step = Settle(game);
  EXPECT_FALSE(game.Rolling());
  EXPECT_FALSE(step.QuintaroEnters);
  EXPECT_EQ(game.Hints()[catFullHouse], 25);
  EXPECT_EQ(game.Hints()[catChance], 16);

  // The hints of the full house are still in the game, so this also shows that Settle clears them.
  Scene(game).FRolling = true;
  Scene(game).FDice = {3, 3, 3, 3, 3};
  step = Settle(game);
  EXPECT_TRUE(step.QuintaroEnters);
  EXPECT_EQ(step.QuintaroValue, kFirstQuintaro);
  for (int hint : game.Hints()) EXPECT_EQ(hint, kEmpty) << "its entry comes with no hints in between";
}

TEST(Steps, AnEntryTellsTheBonusItEarnedTheTotalAndWhoIsNamedNext) {
  TGame game;
  NewGame(game, true);
  Scene(game).FRollsTaken = 3;
  // The upper cells hold 3+6+9+12+15 = 45; the 18 brings them to 63 and earns the bonus. The 20 in
  // chance counts only towards the grand total.
  Scene(game).FScores[0] = {3, 6, 9, 12, 15, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, 20};
  Scene(game).FHints[catSixes] = 18;
  TEntryStep step = Enter(game, catSixes, 18);
  EXPECT_EQ(step.Category, catSixes);
  EXPECT_EQ(step.Value, 18);
  EXPECT_EQ(step.BonusEarned, kBonusValue);
  EXPECT_EQ(step.GrandTotal, 63 + kBonusValue + 20);
  // Players are counted from 0, so 1 is the second player and -1 means nobody.
  EXPECT_EQ(step.NamedNext, 1);
  EXPECT_EQ(game.Hints()[catSixes], kEmpty);

  // A bonus once earned is not earned again; the last turn names nobody.
  Scene(game).FTurnNumber = game.MaxTurns();
  step = Enter(game, catThreeOfKind, 0);
  EXPECT_EQ(step.BonusEarned, 0);
  EXPECT_EQ(step.NamedNext, -1);
}

TEST(Steps, TheTurnsEndTellWhoFinishedAndTheDicePassUntilAllHave) {
  TGame game;
  NewGame(game, true);
  Scene(game).FRollsTaken = 3;
  Scene(game).FHeld[0] = true;
  TTurnEnd end = EndTurn(game);
  EXPECT_EQ(end.FinishedPlayer, -1);
  EXPECT_FALSE(end.GameOver);
  EXPECT_EQ(game.RollsTaken(), 0) << "the next turn has started";
  EXPECT_FALSE(game.Held(1));
  EXPECT_TRUE(PassDice(game));
  EXPECT_EQ(game.CurrentPlayer(), 1);

  // Player 1's last turn: player 1 has finished and player 2 plays on.
  Scene(game).FCurrentPlayer = 0;
  // Turn 25 of 26, the first player's last one.
  Scene(game).FTurnNumber = game.MaxTurns() - 1;
  end = EndTurn(game);
  EXPECT_EQ(end.FinishedPlayer, 0);
  EXPECT_FALSE(end.GameOver);
  EXPECT_TRUE(PassDice(game));

  // Gives the check below something to see: a started turn would set the count back to 0.
  Scene(game).FRollsTaken = 3;
  end = EndTurn(game);
  EXPECT_EQ(end.FinishedPlayer, 1);
  EXPECT_TRUE(end.GameOver);
  EXPECT_EQ(game.RollsTaken(), 3) << "no turn follows the last";
  EXPECT_FALSE(PassDice(game));
  EXPECT_EQ(game.CurrentPlayer(), 1);
}

TEST(Steps, ASoloGameKeepsTheDice) {
  TGame game;
  NewGame(game, false);
  Scene(game).FTurnNumber = kTurnsPerPlayer;
  const TTurnEnd end = EndTurn(game);
  EXPECT_EQ(end.FinishedPlayer, 0);
  EXPECT_TRUE(end.GameOver);
  EXPECT_FALSE(PassDice(game));
}

}  // namespace

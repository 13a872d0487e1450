// The table's values against hand-worked cases and against a plain
// recursion over ordered dice.
#include <gtest/gtest.h>

#include "SmallGames.h"
#include "rules/Categories.h"

using namespace strategy;
using brute::Open;
using brute::Scored;
using brute::Scratched;

namespace {

TEST(Solution, ChanceAloneOverThreeRollsIsSeventyThirds) {
  // One die: 3.5 with one roll; 4.25 keeping 4 and up with two; 14/3 keeping 5 and 6 with three.
  const brute::TSmallGame game = SmallGame({catChance}, Scratched, 1);
  TTable table;
  EXPECT_NEAR(TableFrom(table, game).Value(StateOf(game)), 70.0 / 3.0, 1e-9);
}

// One category left for the last turn, each kind of category once: counted,
// fixed, the five alike that enters itself, and Chance under a cell that
// turns any five alike into 100 and an empty Chance.
TEST(Solution, OneCategoryLeftAgreesWithTheRecursion) {
  const brute::TSmallGame cases[] = {
      SmallGame({catSixes}, Scratched, 1),      SmallGame({catFourOfKind}, Scratched, 1),
      SmallGame({catFullHouse}, Scratched, 1),  SmallGame({catLargeStraight}, Scratched, 1),
      SmallGame({catQuintaro}, Open, 1),        SmallGame({catChance}, Scored, 1),
      SmallGame({catTwos}, Scratched, 1, 58),
  };
  for (const brute::TSmallGame& game : cases) {
    TTable table;
    EXPECT_NEAR(TableFrom(table, game).Value(StateOf(game)), brute::Value(game), 1e-9) << game.open.front();
  }
}

// Games of two categories where the rules that are this game's own decide:
// the bonus in reach, a further five alike that takes the turn and leaves a
// category empty, and the five-alike cell open beside Chance.
TEST(Solution, TwoCategoriesAgreeWithTheRecursion) {
  const brute::TSmallGame cases[] = {
      SmallGame({catSixes, catChance}, Scratched, 2, 57),
      SmallGame({catSixes, catChance}, Scored, 1, 57),
      SmallGame({catSixes, catChance}, Scored, 2, 57),
      SmallGame({catQuintaro, catChance}, Open, 2),
  };
  for (const brute::TSmallGame& game : cases) {
    TTable table;
    EXPECT_NEAR(TableFrom(table, game).Value(StateOf(game)), brute::Value(game), 1e-9)
        << game.open.size() << " open, " << game.turnsLeft << " turns, cell " << game.cell;
  }
}

TEST(Solution, TheGameIsOverWhenTheTurnsOrTheCategoriesRunOut) {
  TTable table;
  TSheetState state = table.Start();
  state.turnsLeft = 0;
  EXPECT_EQ(table.Value(state), 0.0);
  state.used = kAllUsed;
  state.cell = TQuintaroCell::Scored;
  state.turnsLeft = 1;
  EXPECT_EQ(table.Value(state), 0.0);
}

}  // namespace

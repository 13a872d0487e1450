// The position the computer is asked about, read off a game in progress.
#include <gtest/gtest.h>

#include "play/Steps.h"
#include "play/Turns.h"
#include "strategy/Position.h"

using namespace strategy;

namespace {

// Each entry ends a turn; in a game for two the dice pass after it.
void PlayTurnEnteringIn(play::TGame& game, std::uint8_t category) {
  play::Enter(game, category, 0);
  play::EndTurn(game);
  play::PassDice(game);
}

TEST(PositionOf, CountsOnlyTheCurrentPlayersOwnTurns) {
  struct Case {
    bool twoPlayers;
    int turnsPlayed;  // by both players together
    int player;
    int ownTurns;
  };
  for (const Case& c : {Case{false, 0, 0, 0}, Case{false, 5, 0, 5}, Case{true, 0, 0, 0}, Case{true, 1, 1, 0},
                        Case{true, 2, 0, 1}, Case{true, 5, 1, 2}, Case{true, 25, 1, 12}}) {
    SCOPED_TRACE(testing::Message() << "two " << c.twoPlayers << " played " << c.turnsPlayed);
    play::TGame game;
    play::NewGame(game, c.twoPlayers);
    play::StartTurn(game);
    for (int t = 0; t < c.turnsPlayed; ++t)
      PlayTurnEnteringIn(game, static_cast<std::uint8_t>(t / game.PlayerCount()));
    ASSERT_EQ(game.CurrentPlayer(), c.player);
    const TPosition position = PositionOf(game);
    EXPECT_EQ(position.turnsTaken, c.ownTurns);
    // The sheet is the current player's, and agrees with the turns counted.
    EXPECT_EQ(TurnsTakenBySheet(GameRules(), position.column), c.ownTurns);
  }
}

}  // namespace

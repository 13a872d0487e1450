/*
 * Plays whole games between two computer players and gathers wins, ties, and the mean and spread
 * of each side's totals. Each game starts from the same given sheet for both seats, and the turns
 * then alternate until the game is over. A turn is a loop of rolling, asking the computer and
 * applying its answer to the game. The two computers live through all the games, while the game
 * itself is set up anew for each.
 */
#include "strategy/Duel.h"

#include <cmath>
#include <stdexcept>

#include "play/Choice.h"
#include "play/Roll.h"
#include "play/Steps.h"
#include "play/Turns.h"
#include "strategy/Position.h"

namespace strategy {

namespace {

// One turn of the current player, through to its entry.
void PlayTurn(play::TGame& game, TComputer& computer, const TDraw& draw, std::optional<int> beat) {
  // Each pass is one roll: a hold leads to the next pass, an entry ends the turn. A computer that
  // still holds when no roll is left ends in the exception.
  for (;;) {
    if (!play::RollAllowed(game)) throw std::logic_error("a turn without an entry");
    TumbleDice(game, draw);
    play::ClearHints(game);
    if (play::QuintaroEntersItself(game)) {
      play::Enter(game, catQuintaro, play::QuintaroEntry(game));
      return;
    }
    play::EvaluateHints(game);
    const TChoice choice = computer.Choose(PositionOf(game), beat);
    if (choice.kind == TChoiceKind::Enter) {
      const auto category = static_cast<std::uint8_t>(choice.category);
      const play::TCategoryChoice take = play::ChooseCategory(game, category);
      if (!take.Allowed) throw std::logic_error("the computer chose a category it may not take");
      play::Enter(game, category, take.Value);
      return;
    }
    // The game numbers dice from 1, the choice from 0. Each die is set, held or not, so no hold
    // from the previous roll lingers.
    for (int die = 1; die <= kDiceCount; ++die) play::SetHold(game, die, choice.held[die - 1]);
  }
}

// The sample deviation from running sums. Totals 200 and 220 give sum 420, squares 88400 and mean
// 210, so (88400 - 88200) / 1 = 200 and sd is about 14.1. The max keeps a tiny negative rounding
// error out of the square root; with no games the side stays as it was.
void Count(TDuelSide& side, double sum, double squares, int games) {
  if (games < 1) return;
  side.mean = sum / games;
  side.sd = games > 1 ? std::sqrt(std::max((squares - sum * side.mean) / (games - 1), 0.0)) : 0.0;
}

// Both players' sheets hold `column`, each `turnsTaken` turns in.
void SetSheets(play::TGame& game, const TScoreColumn& column, int turnsTaken) {
  play::NewGame(game, true);
  for (int player = 0; player < 2; ++player) {
    // A score of 0 is a used category and is entered too; only negative cells are skipped as open.
    for (int c = 0; c < kCategoryCount; ++c)
      if (column[c] >= 0) play::EnterScore(game, static_cast<std::uint8_t>(c), column[c]);
    play::SwitchPlayer(game);
  }
  // Entering scores this way does not stand in for playing turns, so the turn count is moved on
  // separately, once per player and turn: 3 turns taken means 6 steps.
  for (int t = 0; t < 2 * turnsTaken; ++t)
    if (!play::AdvanceTurn(game)) throw std::invalid_argument("more turns than a game has");
  play::StartTurn(game);
}

}  // namespace

TDuel Duel(const TTable& table, TStrength a, TStrength b, int games, std::uint32_t seed, const TDraw& draw) {
  TScoreColumn empty;
  empty.fill(kEmpty);
  return Duel(table, a, b, games, seed, draw, empty, 0);
}

TDuel Duel(const TTable& table, TStrength a, TStrength b, int games, std::uint32_t seed, const TDraw& draw,
           const TScoreColumn& column, int turnsTaken) {
  TComputer computerA(table, a, seed), computerB(table, b, seed + 1);
  play::TGame game;
  TDuel duel;
  duel.games = games;
  double sumA = 0, sumB = 0, squaresA = 0, squaresB = 0;
  for (int g = 0; g < games; ++g) {
    // The first seat changes hands each game, so neither side keeps the advantage or burden of
    // starting. With an odd number of games, a starts once more than b.
    const bool aFirst = g % 2 == 0;
    TComputer* seats[2] = {aFirst ? &computerA : &computerB, aFirst ? &computerB : &computerA};
    SetSheets(game, column, turnsTaken);
    while (!game.GameOver()) {
      const int player = game.CurrentPlayer();
      std::optional<int> beat;
      // Once one player has finished, the other knows the total to beat; before that, beat stays
      // empty.
      if (game.FinishedCount() > 0) beat = ColumnGrandTotal(play::Column(game, 1 - player));
      PlayTurn(game, *seats[player], draw, beat);
      play::EndTurn(game);
      play::PassDice(game);
    }
    const int first = ColumnGrandTotal(play::Column(game, 0)), second = ColumnGrandTotal(play::Column(game, 1));
    // Totals come by seat and are turned back to a and b, or the alternating start would mix the
    // two sides' results.
    const int totalA = aFirst ? first : second, totalB = aFirst ? second : first;
    // The cast comes before the multiplication, so the square is formed in double and cannot
    // overflow int.
    sumA += totalA, squaresA += static_cast<double>(totalA) * totalA;
    sumB += totalB, squaresB += static_cast<double>(totalB) * totalB;
    if (totalA > totalB) ++duel.a.wins;
    else if (totalB > totalA) ++duel.b.wins;
    else ++duel.ties;
  }
  Count(duel.a, sumA, squaresA, games);
  Count(duel.b, sumB, squaresB, games);
  return duel;
}

}  // namespace strategy

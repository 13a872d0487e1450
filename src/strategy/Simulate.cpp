/*
 * Plays whole solo games with the computer choosing, and sums up their totals. In PlayGame each
 * roll either enters itself, or goes to the computer as a position, and its answer is an entry or
 * new holds for the next roll. Simulate repeats this and derives the mean and the spread.
 */
#include "strategy/Simulate.h"

#include <cmath>
#include <stdexcept>

#include "play/Choice.h"
#include "play/Roll.h"
#include "play/Tumble.h"
#include "play/Turns.h"
#include "strategy/Scene.h"

namespace strategy {

// The dice tumble as the window's timers run them: every rolling die ticks
// once per round, die 1 first, until each has had its last tick.
void TumbleDice(play::TGame& game, const TDraw& draw) {
  play::BeginRoll(game);
  play::CountRoll(game);
  // Dice count from 1, so index 0 is unused.
  std::array<bool, kDiceCount + 1> rolling{};
  for (int die = 1; die <= kDiceCount; ++die) rolling[die] = !game.Held(die);
  for (bool any = true; any;) {
    any = false;
    for (int die = 1; die <= kDiceCount; ++die) {
      if (!rolling[die]) continue;
      // One draw per tick, in this order: with a seeded source, another order would give other
      // dice.
      const play::TTick tick = play::TickDie(game, die, draw(play::FaceChoices(game.Face(die))));
      if (tick == play::TTick::Last) rolling[die] = false;
      any = any || rolling[die];
    }
  }
  play::EndRoll(game);
}

int PlayGame(play::TGame& game, TComputer& computer, const TDraw& draw, const TScoreColumn& column,
             int turnsTaken) {
  SetSheet(game, column, turnsTaken);
  while (!game.GameOver()) {
    bool entered = false;
    while (!entered) {
      if (!play::RollAllowed(game)) throw std::logic_error("a turn without an entry");
      TumbleDice(game, draw);
      // This comes before the computer is asked, since such a roll leaves no choice; the break
      // ends the turn just as an entry does.
      if (play::QuintaroEntersItself(game)) {
        play::EnterScore(game, catQuintaro, play::QuintaroEntry(game));
        break;
      }
      play::EvaluateHints(game);
      const TChoice choice = computer.Choose(PositionOf(game));
      if (choice.kind == TChoiceKind::Enter) {
        // The value comes from the game, not from the computer, so the table cannot bend the
        // score.
        const play::TCategoryChoice take = play::ChooseCategory(game, static_cast<std::uint8_t>(choice.category));
        if (!take.Allowed) throw std::logic_error("the computer chose a category it may not take");
        play::EnterScore(game, static_cast<std::uint8_t>(choice.category), take.Value);
        entered = true;
      } else {
        for (int die = 1; die <= kDiceCount; ++die) play::SetHold(game, die, choice.held[die - 1]);
      }
    }
    // No new turn starts when AdvanceTurn refuses, and the outer loop then asks whether the game
    // is over.
    if (play::AdvanceTurn(game)) play::StartTurn(game);
  }
  return ColumnGrandTotal(play::Column(game, 0));
}

TSimulation Simulate(const TTable& table, TStrength strength, int games, std::uint32_t seed, const TDraw& draw,
                     const TScoreColumn& column, int turnsTaken) {
  // One computer serves all the games, so its random draws run on from game to game instead of
  // repeating.
  TComputer computer(table, strength, seed);
  play::TGame game;
  TSimulation result;
  result.games = games;
  double sum = 0, squares = 0;
  for (int g = 0; g < games; ++g) {
    const int total = PlayGame(game, computer, draw, column, turnsTaken);
    result.totals.push_back(total);
    sum += total;
    squares += static_cast<double>(total) * total;
  }
  if (games > 0) {
    result.mean = sum / games;
    // The sample variance, dividing by games - 1. Totals 200 and 220 give 88400 - 420 * 210 = 200,
    // so sd is about 14.1.
    const double variance = games > 1 ? (squares - sum * result.mean) / (games - 1) : 0.0;
    // Rounding can push equal totals slightly below zero, where the root would be NaN.
    result.sd = std::sqrt(std::max(variance, 0.0));
  }
  return result;
}

TSimulation Simulate(const TTable& table, TStrength strength, int games, std::uint32_t seed, const TDraw& draw) {
  return Simulate(table, strength, games, seed, draw, EmptyColumn(), 0);
}

}  // namespace strategy

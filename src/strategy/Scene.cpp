/*
 * Brings a game to a wanted sheet and wanted dice by using only the steps of play/. SetSheet comes
 * first, since it starts a new game and a turn; SetDice then makes one counted roll in it.
 */
#include "strategy/Scene.h"

#include <stdexcept>

#include "play/Choice.h"
#include "play/Roll.h"
#include "play/Tumble.h"
#include "play/Turns.h"

namespace strategy {

TScoreColumn EmptyColumn() {
  TScoreColumn column{};
  column.fill(kEmpty);
  return column;
}

void SetSheet(play::TGame& game, const TScoreColumn& column, int turnsTaken) {
  play::NewGame(game, false);
  // Negative entries are skipped, so those categories stay open.
  for (int c = 0; c < kCategoryCount; ++c)
    if (column[c] >= 0) play::EnterScore(game, static_cast<std::uint8_t>(c), column[c]);
  for (int t = 0; t < turnsTaken; ++t)
    if (!play::AdvanceTurn(game)) throw std::invalid_argument("more turns than a game has");
  play::StartTurn(game);
}

void SetDice(play::TGame& game, const TDice& dice) {
  play::BeginRoll(game);
  for (int die = 1; die <= kDiceCount; ++die) {
    // The tumble never shows one face twice running; a die already on its
    // face simply stays.
    for (int step = 0; game.Face(die) != dice[die - 1]; ++step) {
      // Looks for the draw that leads straight to the wanted face. If none does, the last draw is
      // used and the search goes on from the face it shows, for three ticks at most.
      const int current = game.Face(die);
      int draw = 0;
      while (draw + 1 < play::FaceChoices(current) && play::NextFace(current, draw) != dice[die - 1]) ++draw;
      if (step > 2) throw std::invalid_argument("a face the tumble cannot show");
      play::TickDie(game, die, draw);
    }
  }
  play::CountRoll(game);
  play::EndRoll(game);
}

}  // namespace strategy

#pragma once
// Games set up through play/'s own functions, so that the rules can be asked
// of them and a simulated game is played as the window plays one.
#include "play/Game.h"

namespace strategy {

TScoreColumn EmptyColumn();

// A solo game whose sheet holds `column`, `turnsTaken` turns in, at the start
// of its next turn.
void SetSheet(play::TGame& game, const TScoreColumn& column, int turnsTaken = 0);

// A roll that turned up `dice`, as the tumble would show them.
void SetDice(play::TGame& game, const TDice& dice);

}  // namespace strategy

#pragma once
// The tumble's schedule: each rolling die runs through random faces on its
// own timer, slows down twice and stops on its result, die 1 first and die 5 last.
#include "play/Game.h"

namespace play {

constexpr int kTumbleInterval = 20;  // ms between a die's first ticks

enum class TTick : unsigned char {
  Face,      // a new face, at the same pace
  SlowDown,  // a new face, then half the pace from here on
  Last,      // the die's final face: its timer stops
};

// What the tick of die `die` (1..5) brings, given the ticks it has had so far.
TTick TumbleTick(int die, int ticksSoFar);

// How many faces the next one is drawn from: five when a face shows (it
// never repeats), six before the die has ever rolled.
int FaceChoices(int current);
// The next face, from a draw in 0 .. FaceChoices(current) - 1.
int NextFace(int current, int draw);

// One tick of die `die`'s tumble on the game: what the tick brings, by the
// ticks the die has had so far; the tick is counted and the die turns up
// the face `draw` picks (a draw from FaceChoices of the face it shows).
TTick TickDie(TGame& game, int die, int draw);

}  // namespace play

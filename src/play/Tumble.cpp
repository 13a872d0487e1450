#include "play/Tumble.h"

#include <cassert>

namespace play {

namespace {
// A die slows down after these many ticks, each time to half its pace.
constexpr int kFirstSlowDown = 7;
constexpr int kSecondSlowDown = 14;
// Die i stops on the tick with this count plus i, so the dice settle left to right.
constexpr int kLastTickBase = 17;
}  // namespace

TTick TumbleTick(int die, int ticksSoFar) {
  if (ticksSoFar == kFirstSlowDown || ticksSoFar == kSecondSlowDown) return TTick::SlowDown;
  if (ticksSoFar == die + kLastTickBase) return TTick::Last;
  return TTick::Face;
}

int FaceChoices(int current) { return current == 0 ? 6 : 5; }

int NextFace(int current, int draw) {
  assert(current >= 0 && current <= 6 && draw >= 0 && draw < FaceChoices(current));
  if (current == 0) return draw + 1;
  int face = draw + 1;
  if (face >= current) ++face;
  return face;
}

TTick TickDie(TGame& game, int die, int draw) {
  int& count = game.FRolls[TGame::Index(die)];
  const TTick tick = TumbleTick(die, count);
  ++count;
  int& face = game.FDice[TGame::Index(die)];
  face = NextFace(face, draw);
  return tick;
}

}  // namespace play

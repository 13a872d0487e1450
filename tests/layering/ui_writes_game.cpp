// Only play/ changes the game value: a window reads it and asks play/ to
// change it.
#include "play/Game.h"

void CountARollFromTheWindow(play::TGame& game) { ++game.FRollsTaken; }

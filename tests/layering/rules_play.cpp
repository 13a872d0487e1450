// rules stand on nothing.
#include "play/Game.h"

// The solution stands on play and rules alone: its dice come from its caller.
#include "platform/Random.h"

// play stands on rules alone.
#include "platform/Random.h"

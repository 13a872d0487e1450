// registry stands on platform alone: the store is built on it, not the other way round.
#include "store/Layout.h"

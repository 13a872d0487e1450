// media stands on platform alone.
#include "store/Layout.h"

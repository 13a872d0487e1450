// platform stands on Qt and the system libraries alone.
#include "store/Layout.h"

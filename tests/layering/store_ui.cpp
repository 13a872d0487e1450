// Only ui/ includes the windows.
#include "ui/Main.h"

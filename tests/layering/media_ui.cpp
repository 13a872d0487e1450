// Only ui/ includes the windows.
#include "ui/HighScores.h"

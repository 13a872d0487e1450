// platform stands beneath every other folder.
#include "sound/Sound.h"

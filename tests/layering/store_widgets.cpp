// store reports; only ui/ shows boxes.
#include "widgets/Dialogs.h"

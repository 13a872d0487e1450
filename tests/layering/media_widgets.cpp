// Only ui uses the shared widgets.
#include "widgets/Controls.h"

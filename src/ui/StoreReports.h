#pragma once
#include "store/Reports.h"

// Tells the player what the store reported, one plain message box each, in
// the order given. The store hands its reports back only once it has let go
// of the store, so another copy of the game is never held up by a box.
void ShowStoreReports(const TStoreReports& Reports);

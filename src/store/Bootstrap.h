#pragma once
#include "store/Reports.h"

// Makes sure both keys exist and every value the game reads has its type,
// writing the typed default where it is missing or foreign. Values that
// already have an accepted type keep their data. Answers what failed, in the
// order the player is to be told.
TStoreReports EnsureStoreDefaults();

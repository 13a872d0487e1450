#pragma once

// Makes sure both keys exist and every value the game reads has its type,
// writing the typed default where it is missing or foreign. Values that
// already have an accepted type keep their data. Reports failures to the user.
void EnsureStoreDefaults();

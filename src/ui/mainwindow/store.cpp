// The window's two calls into the persistent store.
#include "store/Bootstrap.h"
#include "store/HighScoreTable.h"
#include "ui/Main.h"

void TfrmMain::EnsureRegistryDefaults() { EnsureStoreDefaults(); }

int TfrmMain::InsertHighScore(const QString& EntryName, int Total) { return InsertHighScoreEntry(EntryName, Total); }

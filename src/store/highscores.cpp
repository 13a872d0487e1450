/*
 * Hands the main window's high-score entry on to the store's table code.
 */
#include "store/HighScoreTable.h"
#include "ui/Main.h"

int TfrmMain::InsertHighScore(const QString& EntryName, int Total) { return InsertHighScoreEntry(EntryName, Total); }

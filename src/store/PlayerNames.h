#pragma once
#include <QString>

#include "store/Reports.h"

// The new-game dialog's names as last accepted. Loading puts each stored name,
// cut to the edits' 30 units, in place of the given text when it is not
// empty; a missing key leaves both texts as they are, without a message.
void LoadPlayerNames(QString& Player1Text, QString& Player2Text);

// Saves both names trimmed, the second also when empty (a solo game). Answers
// what failed; the game goes on regardless.
TStoreReports SavePlayerNames(const QString& Player1Text, const QString& Player2Text);

// The computer opponent last chosen, by its strength's name; empty when the
// last game was not against it, or nothing is stored.
QString LoadOpponent();
TStoreReports SaveOpponent(const QString& Strength);

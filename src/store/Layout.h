#pragma once
#include <QString>

// Where the game's state sits in the user's registry. Key paths are absolute
// below HKEY_CURRENT_USER.
inline const QString kCurPlayerKey = QStringLiteral("\\Software\\Korvel52\\Quintaro\\CurPlayer");
inline const QString kHighScoresKey = QStringLiteral("\\Software\\Korvel52\\Quintaro\\HighScores");

inline const QString kPlayer1Value = QStringLiteral("Name");
inline const QString kPlayer2Value = QStringLiteral("Name2");
// The computer as the second player: its strength's name, empty for none.
inline const QString kOpponentValue = QStringLiteral("Opponent");

inline constexpr int kHighScoreRows = 10;
inline constexpr int kMaxNameLength = 30;  // UTF-16 units, the name edits' limit

// Row 1 to 10, written without leading zeros: HS1Name ... HS10Date.
inline QString HSName(int Row) { return QStringLiteral("HS%1Name").arg(Row); }
inline QString HSValue(int Row) { return QStringLiteral("HS%1Value").arg(Row); }
inline QString HSDate(int Row) { return QStringLiteral("HS%1Date").arg(Row); }

#pragma once
#include <QString>
#include <array>

class QLabel;

// The high-scores window as the table sees it: row n's labels are found by
// prefix and row number (lblHSName1 ... lblHSDate10).
class THighScoreLabels {
 public:
  virtual ~THighScoreLabels() = default;
  // The row's label of that kind, or nullptr when the window has none.
  virtual QLabel* FindRowLabel(const QString& Prefix, int Row) = 0;
};

// Name, score and date, in the order of the row's three labels.
inline const std::array<QString, 3> kRowLabelPrefixes{
    QStringLiteral("lblHSName"), QStringLiteral("lblHSVal"), QStringLiteral("lblHSDate")};

// Shows every filled row at its own row number, exactly as stored: its
// labels get their texts (as plain text: names are the players' input) and
// become visible. Empty rows keep their labels hidden. The store is only read.
void LoadHighScores(THighScoreLabels& Window);

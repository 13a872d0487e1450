#pragma once
#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "registry/Registry.h"
#include "store/Layout.h"
#include "store/Reports.h"

struct THighScoreRow {
  QString Name;  // empty: the row is empty, whatever its score and date hold
  int Score = 0;
  QString Date;  // display text, written once and never parsed
};

// The ten rows, numbered 1 to 10 as the store numbers them.
struct THighScoreTable {
  std::array<THighScoreRow, kHighScoreRows> Rows{};

  // Row 1 to 10; any other number is the caller's fault and throws std::out_of_range.
  THighScoreRow& At(int Row) { return Rows.at(static_cast<std::size_t>(Row - 1)); }
  const THighScoreRow& At(int Row) const { return Rows.at(static_cast<std::size_t>(Row - 1)); }
};

// Reads rows 1 to 10 from the open HighScores key. An empty row reads as
// score 0 and no date without its other two values being read.
THighScoreTable ReadHighScoreTable(registry::TRegistry& Registry);

// The first row whose score is below Total, so that a tie goes below the
// older entries; 0 when Total beats no row. Rows are judged one by one and
// never sorted, so an outside edit's disorder stays as it is.
int FindHighScorePlace(const THighScoreTable& Table, int Total);

// Moves the rows from Place down by one, dropping row 10, and puts Entry at Place.
void EnterHighScore(THighScoreTable& Table, int Place, const THighScoreRow& Entry);

// The whole table as stored, for showing; empty when the key does not open
// or a read fails, with the report for it added. The store is only read.
std::optional<THighScoreTable> LoadHighScoreTable(TStoreReports& Reports);

// Enters a finished game into the top ten: the row it now stands in, or 0
// when the name is blank, the total beats no row, or the store failed (its
// report is then added). The read and the write-back are one transaction,
// so a second copy of the game inserting at the same moment waits its turn.
int InsertHighScoreEntry(const QString& EntryName, int Total, TStoreReports& Reports);

// Today as the table shows it, "dd mmm yyyy" with the user's abbreviated
// month name, e.g. "05 Mar 2024".
QString HighScoreDateText();

// Test seam: fixes "today"; nullptr restores the clock.
void SetHighScoreToday(std::function<QDate()> Today);

#include "store/HighScoreTable.h"

#include <QLocale>
#include <optional>

#include "store/Failures.h"
#include "store/Text.h"
#include "store/TypedReads.h"

using registry::TRegistry;

namespace {

std::function<QDate()>& TodayOverride() {
  static std::function<QDate()> today;
  return today;
}

void WriteHighScoreTable(TRegistry& Registry, const THighScoreTable& Table) {
  // Every row goes back, so each one leaves with the accepted types and an
  // empty row with score 0 and no date.
  for (int Row = 1; Row <= kHighScoreRows; ++Row) {
    const THighScoreRow& Entry = Table.At(Row);
    const bool Filled = !Entry.Name.isEmpty();
    Registry.WriteString(HSName(Row), Entry.Name);
    Registry.WriteInteger(HSValue(Row), Filled ? Entry.Score : 0);
    Registry.WriteString(HSDate(Row), Filled ? Entry.Date : QString());
  }
}

}  // namespace

THighScoreTable ReadHighScoreTable(TRegistry& Registry) {
  THighScoreTable Table;
  for (int Row = 1; Row <= kHighScoreRows; ++Row) {
    THighScoreRow& Entry = Table.At(Row);
    Entry.Name = ReadStringValue(Registry, HSName(Row));
    if (Entry.Name.isEmpty()) continue;
    Entry.Score = ReadIntegerValue(Registry, HSValue(Row));
    Entry.Date = ReadStringValue(Registry, HSDate(Row));
  }
  return Table;
}

std::optional<THighScoreTable> LoadHighScoreTable(TStoreReports& Reports) {
  std::optional<THighScoreTable> Table;
  TRegistry Registry(registry::KEY_READ);
  Registry.RootKey = registry::HKEY_CURRENT_USER;
  try {
    if (Registry.OpenKeyReadOnly(kHighScoresKey)) Table = ReadHighScoreTable(Registry);
  } catch (const registry::ERegistryException&) {
    // A store that fails a read shows no rows, like one that does not open.
  }
  if (!Table) Reports.push_back(OpenFailure(TStoreFailure::HighScoresNotOpened, Registry));
  return Table;
}

int FindHighScorePlace(const THighScoreTable& Table, int Total) {
  for (int Row = 1; Row <= kHighScoreRows; ++Row)
    if (Table.At(Row).Score < Total) return Row;
  return 0;
}

void EnterHighScore(THighScoreTable& Table, int Place, const THighScoreRow& Entry) {
  for (int Row = kHighScoreRows; Row > Place; --Row) Table.At(Row) = Table.At(Row - 1);
  Table.At(Place) = Entry;
}

int InsertHighScoreEntry(const QString& EntryName, int Total, TStoreReports& Reports) {
  if (TrimBlanks(EntryName).isEmpty()) return 0;
  TRegistry Registry;
  Registry.RootKey = registry::HKEY_CURRENT_USER;
  // A finished game is worth waiting for: another copy of the game may be
  // writing its own score at this very moment.
  if (!OpenKeyWaitingWhileBusy(Registry, kHighScoresKey)) {
    if (!ReportedReadOnly(Registry, Reports))
      Reports.push_back(OpenFailure(TStoreFailure::HighScoresNotOpened, Registry));
    return 0;
  }
  try {
    // A read fails only when the store itself does; the game goes on.
    THighScoreTable Table = ReadHighScoreTable(Registry);
    const int Place = FindHighScorePlace(Table, Total);
    if (Place == 0) return 0;
    // The name as given: the trimmed copy only tells a blank name.
    EnterHighScore(Table, Place, {EntryName, Total, HighScoreDateText()});
    WriteHighScoreTable(Registry, Table);
    Registry.CloseKey();
    return Place;
  } catch (const registry::ERegistryException& E) {
    // Freeing the object keeps the values written before the failure.
    Reports.push_back({TStoreFailure::HighScoreWriteFailed, E.Message()});
    return 0;
  }
}

QString HighScoreDateText() {
  const QDate Today = TodayOverride() ? TodayOverride()() : QDate::currentDate();
  return QLocale::system().toString(Today, QStringLiteral("dd MMM yyyy"));
}

void SetHighScoreToday(std::function<QDate()> Today) { TodayOverride() = std::move(Today); }

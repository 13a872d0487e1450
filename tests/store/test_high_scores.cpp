/*
 * Checks where a finished game lands in the top ten and what the store holds afterwards. A case is
 * a list of raw writes put under the key, one Insert, and the rows expected from it, compared both
 * as the table reader gives them and as raw typed values. The remaining tests cover blank names,
 * the date text, a write that fails halfway and a store that cannot be opened. The dates rely on
 * the fixed day that StoreTest::SetUp installs.
 */
#include <QLocale>

#include "StoreTest.h"
#include "store/Layout.h"

using namespace registry;

namespace {

// Used both for stored rows and for expected ones. A default Row is an empty place: no name, score
// 0, no date.
struct Row {
  QString name;
  int score = 0;
  QString date;
};

// Rows 1, 2, ... as the game writes them.
std::vector<RawWrite> Rows(const std::vector<Row>& rows) {
  std::vector<RawWrite> writes;
  for (int row = 1; row <= static_cast<int>(rows.size()); ++row) {
    const Row& r = rows[row - 1];
    writes.push_back({HSName(row), REG_SZ, Sz(r.name)});
    writes.push_back({HSValue(row), REG_DWORD, Dword(r.score)});
    writes.push_back({HSDate(row), REG_SZ, Sz(r.date)});
  }
  return writes;
}

// The writes of b come after those of a, so a case can start from regular rows and then replace a
// single value with one of another type.
std::vector<RawWrite> operator+(std::vector<RawWrite> a, const std::vector<RawWrite>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Nine rows 290 down to 210, then 120 in row 10.
std::vector<Row> FullTable() {
  std::vector<Row> rows;
  for (int row = 1; row <= 9; ++row)
    rows.push_back({"P" + QString::number(row), 300 - 10 * row, "d" + QString::number(row)});
  rows.push_back({"P10", 120, "d10"});
  return rows;
}

// Rows 1 to 9 of the full table.
std::vector<Row> FullTableTop9() {
  std::vector<Row> rows = FullTable();
  rows.pop_back();
  return rows;
}

std::vector<Row> Concat(std::vector<Row> a, const std::vector<Row>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Must match the day set in StoreTest::SetUp. The month name comes from the system locale, as in
// the entry itself, so the tests do not depend on the language of the machine.
const QString kToday = "05 " + QLocale::system().monthName(3, QLocale::ShortFormat) + " 2024";

struct InsertCase {
  const char* what;
  std::optional<std::vector<RawWrite>> before;  // nullopt: the key does not exist
  QString entry;
  int total;
  // Counted from 1; 0 means the entry did not get in, and then the store must be left exactly as
  // it was.
  int place;
  std::vector<Row> after;  // rows 1, 2, ...; the rest empty
};
void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.what; }

class HighScoreInsertion : public StoreTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(HighScoreInsertion, FindsThePlaceAndWritesTheWholeTable) {
  const InsertCase& c = GetParam();
  if (c.before) Put(kHighScoresKey, *c.before);
  // Taken after the writes, so it also holds types and stray values that the table reader would
  // hide. For a missing key it is empty, as a key without values would be.
  const KeyDump before = Dump(kHighScoresKey);

  EXPECT_EQ(Insert(c.entry, c.total), c.place);
  EXPECT_TRUE(boxes.empty());
  if (c.place == 0) {
    EXPECT_EQ(Dump(kHighScoresKey), before) << "nothing is written";
    return;
  }
  const THighScoreTable table = Table();
  for (int row = 1; row <= kHighScoreRows; ++row) {
    // Rows beyond the listed ones are compared with an empty Row, so leftovers further down fail
    // the test too.
    const Row expected = row <= static_cast<int>(c.after.size()) ? c.after[row - 1] : Row{};
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_EQ(table.At(row).Name, expected.name);
    EXPECT_EQ(table.At(row).Score, expected.score);
    EXPECT_EQ(table.At(row).Date, expected.date);
    // Every row leaves with the accepted types; an empty one with 0 and no date.
    EXPECT_EQ(Get(kHighScoresKey, HSName(row)), (TRegValue{REG_SZ, Sz(expected.name)}));
    EXPECT_EQ(Get(kHighScoresKey, HSValue(row)), (TRegValue{REG_DWORD, Dword(expected.score)}));
    EXPECT_EQ(Get(kHighScoresKey, HSDate(row)), (TRegValue{REG_SZ, Sz(expected.date)}));
  }
}

// The entry takes the first row whose score is below its total, and the rows from there move down.
// Scores 300, 250, 250, 200 put a new 250 in row 4, under its equals. A row without a name counts
// as 0 whatever score is stored: 50 takes the nameless row holding 500, which moves down emptied.
// A score of the wrong type is 0 too: 10 goes above the "280" string. In a full table 120 ties
// with row 10 and stays out, while 121 replaces it. Rows out of order are not sorted.
INSTANTIATE_TEST_SUITE_P(
    Store, HighScoreInsertion,
    ::testing::Values(
        InsertCase{"missingKey", std::nullopt, "Ann", 87, 1, {{"Ann", 87, kToday}}},
        InsertCase{"surroundingBlanksKept", std::nullopt, "  Ann\t", 87, 1, {{"  Ann\t", 87, kToday}}},
        InsertCase{"zeroBeatsNoRow", Rows(std::vector<Row>(10)), "Ann", 0, 0, {}},
        InsertCase{"tieGoesBelow",
                   Rows({{"A", 300, "d1"}, {"B", 250, "d2"}, {"C", 250, "d3"}, {"D", 200, "d4"}}),
                   "New",
                   250,
                   4,
                   {{"A", 300, "d1"}, {"B", 250, "d2"}, {"C", 250, "d3"}, {"New", 250, kToday}, {"D", 200, "d4"}}},
        InsertCase{"fullTableTieWithRow10", Rows(FullTable()), "New", 120, 0, {}},
        InsertCase{"fullTableRow10", Rows(FullTable()), "New", 121, 10,
                   Concat(FullTableTop9(), {{"New", 121, kToday}})},
        InsertCase{"fullTableTop", Rows(FullTable()), "New", 999, 1, Concat({{"New", 999, kToday}}, FullTableTop9())},
        InsertCase{"outOfOrderRowsStay",
                   Rows({{"A", 100, "d1"}, {"B", 300, "d2"}, {"C", 200, "d3"}}),
                   "New",
                   150,
                   1,
                   {{"New", 150, kToday}, {"A", 100, "d1"}, {"B", 300, "d2"}, {"C", 200, "d3"}}},
        InsertCase{"emptyRowBetween",
                   Rows({{"A", 300, "d1"}, {"", 500, "junk"}, {"C", 200, "d3"}}),
                   "New",
                   50,
                   2,
                   {{"A", 300, "d1"}, {"New", 50, kToday}, {}, {"C", 200, "d3"}}},
        InsertCase{"storedMinusOne", Rows({{"A", -1, "d1"}}), "New", 0, 1, {{"New", 0, kToday}, {"A", -1, "d1"}}},
        InsertCase{"scoreNotAnInteger",
                   Rows({{"A", 300, "d1"}, {"B", 250, "d2"}, {"C", 200, "d3"}, {"D", 0, "d4"}}) +
                       std::vector<RawWrite>{{"HS4Value", REG_SZ, Sz("280")}},
                   "New",
                   10,
                   4,
                   {{"A", 300, "d1"}, {"B", 250, "d2"}, {"C", 200, "d3"}, {"New", 10, kToday}, {"D", 0, "d4"}}},
        InsertCase{"dateMissing",
                   std::vector<RawWrite>{{"HS1Name", REG_SZ, Sz("A")}, {"HS1Value", REG_DWORD, Dword(300)}},
                   "New",
                   100,
                   2,
                   {{"A", 300, ""}, {"New", 100, kToday}}}),
    [](const auto& info) { return std::string(info.param.what); });

class HighScores : public StoreTest {};

TEST_F(HighScores, ABlankNameNeverTouchesTheStore) {
  // A null string, blanks, and tabs with line ends all count as blank, though surrounding blanks
  // are kept in a name that has other characters.
  for (const QString& blank : {QString(), QString("   "), QString("\t\r\n ")}) {
    EXPECT_EQ(Insert(blank, 250), 0);
    // The profile is fresh, so a store file here would mean that the insertion had opened the
    // store for writing.
    EXPECT_FALSE(StoreFileExists());
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(HighScores, DatesTheEntryWithTheUsersShortMonthName) {
  // A one-digit day shows the leading zero, and December shows that the month is not fixed to the
  // one in SetUp.
  SetHighScoreToday([] { return QDate(2031, 12, 1); });
  EXPECT_EQ(HighScoreDateText(), "01 " + QLocale::system().monthName(12, QLocale::ShortFormat) + " 2031");
  // Without a hook the text follows the real current date.
  SetHighScoreToday(nullptr);
  EXPECT_EQ(HighScoreDateText(), QLocale::system().toString(QDate::currentDate(), "dd MMM yyyy"));
}

// The old scores run from 900 down to 100, so 750 belongs in row 3 and A3 to A9 should each move
// down one. Writing goes from the top, name, score, date. Row 6 gets the name A5, then its score
// fails and stays 400, which was A6's, with the date d6. Rows 7 to 9 keep their old content, so A6
// is lost from the table and A5 has the wrong score.
TEST_F(HighScores, AFailedWriteKeepsTheValuesBeforeItAndReports) {
  std::vector<Row> old;
  for (int row = 1; row <= 9; ++row)
    old.push_back({"A" + QString::number(row), 1000 - 100 * row, "d" + QString::number(row)});
  Put(kHighScoresKey, Rows(old));
  registry::SetRegistryFaultHook([](const QString& name) { return name == "HS6Value"; });
  RecordBoxes();

  // The result is 0 although the entry already stands in row 3: a place is only given when the
  // whole table was written.
  EXPECT_EQ(Insert("New", 750), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Could not save the high score:\r\nFailed to set data for 'HS6Value'");
  EXPECT_TRUE(boxes[0].storeFree) << "no other game may be held up while the box is up";

  const THighScoreTable table = Table();
  const std::vector<std::pair<QString, int>> expected = {{"A1", 900}, {"A2", 800}, {"New", 750}, {"A3", 700},
                                                         {"A4", 600},  // written anew
                                                         {"A5", 400},  // new name, old score
                                                         {"A7", 300}, {"A8", 200}, {"A9", 100},  {"", 0}};  // untouched
  for (int row = 1; row <= kHighScoreRows; ++row) {
    EXPECT_EQ(table.At(row).Name, expected[row - 1].first) << row;
    EXPECT_EQ(table.At(row).Score, expected[row - 1].second) << row;
  }
  EXPECT_EQ(table.At(6).Date, "d6") << "the date after the failing value is not written";
  // A9 would have moved to row 10, which was not stored before, so its absence shows that writing
  // stopped at the failure.
  EXPECT_EQ(Get(kHighScoresKey, "HS10Name"), std::nullopt);
}

TEST_F(HighScores, ADamagedStoreIsReportedAndLeftAlone) {
  WriteFile(RegistryFilePath(), QByteArray(8192, '\x7F'));
  RecordBoxes();
  EXPECT_EQ(Insert("Ann", 87), 0);
  ASSERT_EQ(boxes.size(), 1u);
  // The insertion fails while opening the key, before any value is written, so the message is the
  // one for opening and not the one for saving.
  EXPECT_EQ(boxes[0].text, "Error Opening Registry Value:\rQuintaro - HighScores");
  EXPECT_EQ(FileBytes(RegistryFilePath()), QByteArray(8192, '\x7F'));
}

}  // namespace

/*
 * Checks how stored high score values turn into a table in memory, and that loading leaves the
 * store as it was. Values go straight in under the key, LoadTable reads them back, and the key's
 * contents are compared before and after; without the key, the result is one error box and no
 * table.
 */
#include "StoreTest.h"
#include "store/HighScoreTable.h"
#include "store/Layout.h"

using namespace registry;

namespace {

class LoadingHighScores : public StoreTest {};

TEST_F(LoadingHighScores, ReadsEachFilledRowAtItsOwnNumberExactlyAsStored) {
  Put(kHighScoresKey, {{"HS1Name", REG_SZ, Sz("<b>Ann</b>")},
                       {"HS1Value", REG_DWORD, Dword(300)},
                       {"HS1Date", REG_SZ, Sz("05 Mar 2024")},
                       {"HS2Name", REG_SZ, Sz("")},
                       {"HS2Value", REG_DWORD, Dword(500)},
                       {"HS2Date", REG_SZ, Sz("junk")},
                       {"HS3Name", REG_EXPAND_SZ, Sz("  %NAME%  ")},
                       {"HS3Value", REG_DWORD, Dword(-7)},
                       {"HS4Name", REG_SZ, Sz("Cy")},
                       {"HS4Value", REG_SZ, Sz("250")},
                       {"HS4Date", REG_SZ, Sz("no label for me")}});
  const KeyDump before = Dump(kHighScoresKey);
  const std::optional<THighScoreTable> table = LoadTable();
  ASSERT_TRUE(table.has_value());

  struct Row {
    int row;
    QString name;
    int score;
    QString date;
  };
  // Row 2 has the score 500 and a date stored, but its empty name makes the whole row blank. Row 4
  // keeps its name and date, while its score, stored as the string "250" and not as a number,
  // reads as 0. Row 3 has no date value and gets an empty one.
  for (const Row& r : {Row{1, "<b>Ann</b>", 300, "05 Mar 2024"}, Row{2, "", 0, ""}, Row{3, "  %NAME%  ", -7, ""},
                       Row{4, "Cy", 0, "no label for me"}, Row{5, "", 0, ""}, Row{10, "", 0, ""}}) {
    SCOPED_TRACE("row " + std::to_string(r.row));
    const THighScoreRow& entry = table->At(r.row);
    EXPECT_EQ(entry.Name, r.name);
    EXPECT_EQ(entry.Score, r.score);
    EXPECT_EQ(entry.Date, r.date);
  }
  EXPECT_EQ(Dump(kHighScoresKey), before) << "showing the table never writes";
  EXPECT_TRUE(boxes.empty());
}

TEST_F(LoadingHighScores, AMissingKeyIsReportedAndGivesNoTable) {
  RecordBoxes();
  EXPECT_FALSE(LoadTable().has_value());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Error Opening Registry Value:\rQuintaro - HighScores");
  EXPECT_FALSE(StoreFileExists()) << "showing the table never creates the store";
}

}  // namespace

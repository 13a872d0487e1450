/*
 * Checks what the main window's sheet shows for a given game state. The tests write entries and
 * hints straight into the scene, bypassing play, then call RefreshScoreSheet and read the text and
 * colours of the cells. Categories 0 to 5 form the upper section, whose sum can earn a bonus. An
 * entry of 0 is a scratched category and differs throughout from kEmpty, which marks an open one.
 */
#include <gtest/gtest.h>
#include <QLabel>

#include "support/Fixture.h"
#include "support/MainProbe.h"
#include "ui/Main.h"
#include "ui/mainwindow/Controls.h"
#include "widgets/Colors.h"

namespace {
class MainSheet : public MainWindowTest {
 protected:
  // Takes pairs of category and value, unchecked, so the category must be 0 to 12. It changes the
  // state only; the cells are repainted by RefreshScoreSheet.
  void Enter(int player, std::initializer_list<std::pair<int, int>> entries) {
    for (auto [category, value] : entries) Scene(w).FScores[player][category] = value;
  }
  static QColor TextColor(const TEdit* cell) { return cell->palette().color(QPalette::Text); }
  static QColor Background(const TEdit* cell) { return cell->palette().color(QPalette::Base); }
};

// There is no refresh here: the sheet must look like this as soon as the window is made.
TEST_F(MainSheet, FreshSheetShowsOpenTealCellsAndNoTotals) {
  for (TEdit* cell : Ui(w).FCells) {
    EXPECT_EQ(cell->text(), QString());
    EXPECT_EQ(TextColor(cell), widgets::clTeal);
    EXPECT_EQ(Background(cell), widgets::clWindow());
    EXPECT_EQ(cell->cursor().shape(), Qt::PointingHandCursor);
  }
  for (TEdit* total : {Ui(w).edtUTotalScore, Ui(w).edtUBonus, Ui(w).edtUTotal, Ui(w).edtUpperTotal, Ui(w).edtLowerTotal,
                       Ui(w).edtGrandTotal})
    EXPECT_EQ(total->text(), QString());
}

TEST_F(MainSheet, EnteredAndScratchedCellsLookEntered_OpenCellsShowPositiveHintsOnly) {
  // Category 7 is scratched: its 0 must be painted as an entry, not left blank like an open cell.
  Enter(0, {{0, 3}, {7, 0}});
  Scene(w).FHints[1] = 6;
  Scene(w).FHints[12] = 17;
  w->RefreshScoreSheet();

  for (int c : {0, 7}) {
    EXPECT_EQ(TextColor(Ui(w).FCells[c]), widgets::clNavy) << c;
    EXPECT_EQ(Background(Ui(w).FCells[c]), widgets::clBtnFace()) << c;
    EXPECT_EQ(Ui(w).FCells[c]->cursor().shape(), Qt::ArrowCursor) << c;
  }
  EXPECT_EQ(Ui(w).edtOne->text(), "3");
  EXPECT_EQ(Ui(w).edtFourofKind->text(), "0");
  EXPECT_EQ(Ui(w).edtTwo->text(), "6");
  EXPECT_EQ(Ui(w).edtChance->text(), "17");
  EXPECT_EQ(TextColor(Ui(w).edtTwo), widgets::clTeal);
  EXPECT_EQ(Ui(w).edtThree->text(), QString());  // no hint: stays empty

  // A hint in an entered category never shows over the entry.
  Scene(w).FHints[0] = 5;
  // Category 0 now has both an entry of 3 and a hint of 5, and the 3 must win.
  w->RefreshScoreSheet();
  EXPECT_EQ(Ui(w).edtOne->text(), "3");
}

struct TotalsPaint {
  const char* name;
  std::vector<std::pair<int, int>> entries;
  // The texts expected in the cells. An empty string means the cell stays blank, which is not the
  // same as "0".
  const char *total, *bonus, *upperTotal, *lower, *grand;
};
// GoogleTest finds this by its name and uses it to show the case in a failure message instead of
// the struct's raw bytes.
void PrintTo(const TotalsPaint& c, std::ostream* os) { *os << c.name; }

class MainSheetTotals : public MainSheet, public ::testing::WithParamInterface<TotalsPaint> {};

TEST_P(MainSheetTotals, TotalCellsAppearWithTheirSection) {
  for (auto [category, value] : GetParam().entries) Scene(w).FScores[0][category] = value;
  w->RefreshScoreSheet();
  EXPECT_EQ(Ui(w).edtUTotalScore->text(), GetParam().total);
  EXPECT_EQ(Ui(w).edtUBonus->text(), GetParam().bonus);
  EXPECT_EQ(Ui(w).edtUTotal->text(), GetParam().upperTotal);
  EXPECT_EQ(Ui(w).edtUpperTotal->text(), GetParam().upperTotal);
  EXPECT_EQ(Ui(w).edtLowerTotal->text(), GetParam().lower);
  EXPECT_EQ(Ui(w).edtGrandTotal->text(), GetParam().grand);
}

// The bonus of 35 starts at 63: 3+6+9+12+15+18 earns it and gives 98, while one point less in the
// first category leaves 62 and a blank bonus. A section's totals appear with its first entry, even
// a scratched one, so a lone 0 shows "0" while the other section stays blank. The names become
// part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Paint, MainSheetTotals,
    ::testing::Values(
        TotalsPaint{"bonus", {{0, 3}, {1, 8}, {2, 12}, {3, 16}, {4, 20}, {5, 24}}, "83", "35", "118", "", "118"},
        TotalsPaint{"exactly63", {{0, 3}, {1, 6}, {2, 9}, {3, 12}, {4, 15}, {5, 18}}, "63", "35", "98", "", "98"},
        TotalsPaint{"just62", {{0, 2}, {1, 6}, {2, 9}, {3, 12}, {4, 15}, {5, 18}}, "62", "", "62", "", "62"},
        TotalsPaint{"scratchedOnes", {{0, 0}}, "0", "", "0", "", "0"},
        TotalsPaint{"lowerOnly", {{8, 25}, {12, 21}}, "", "", "", "46", "46"},
        TotalsPaint{"scratchedLower", {{9, 0}}, "", "", "", "0", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainSheet, OnlyTheCurrentPlayersColumnIsPainted) {
  NameScene(w, "Ann", "Bob");
  Enter(0, {{5, 24}});
  Enter(1, {{12, 9}});
  // With Bob's column in use, Ann's 24 must vanish from the sheet and stay out of the grand total,
  // which is 9 and not 33.
  Scene(w).FCurrentPlayer = 1;
  w->RefreshScoreSheet();
  EXPECT_EQ(Ui(w).edtSix->text(), QString());
  EXPECT_EQ(Ui(w).edtChance->text(), "9");
  EXPECT_EQ(Ui(w).edtGrandTotal->text(), "9");
}

TEST_F(MainSheet, PlayerSummaryIsTwoLinesWithTheTotal) {
  NameScene(w, "Zoe", "Ann");
  EXPECT_EQ(w->PlayerSummary(1), QStringLiteral("Player 2\rAnn - 0"));
  // The upper six add up to 83, the bonus makes it 118, and the 20 in category 6 brings the total
  // to 138. No refresh is needed, as the summary is worked out from the scores.
  Enter(0, {{0, 3}, {1, 8}, {2, 12}, {3, 16}, {4, 20}, {5, 24}, {6, 20}});
  EXPECT_EQ(w->PlayerSummary(0), QStringLiteral("Player 1\rZoe - 138"));
}

TEST_F(MainSheet, ResetEmptiesEntriesAndHintsOfBothPlayers) {
  Enter(0, {{3, 12}});
  Enter(1, {{11, 50}});
  Scene(w).FHints[4] = 10;
  // Every slot must go back to kEmpty and not to 0, which would count as scratched.
  w->ResetScoreSheet();
  for (const auto& column : Game(w).Scores())
    for (int v : column) EXPECT_EQ(v, kEmpty);
  for (int v : Game(w).Hints()) EXPECT_EQ(v, kEmpty);
}
}  // namespace

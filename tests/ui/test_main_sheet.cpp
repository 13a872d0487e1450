#include <QLabel>
#include <gtest/gtest.h>

#include "platform/Colors.h"
#include "support/Fixture.h"
#include "ui/Main.h"

namespace {
class MainSheet : public MainWindowTest {
 protected:
  void Enter(int player, std::initializer_list<std::pair<int, int>> entries) {
    for (auto [category, value] : entries) w->FScores[player][category] = value;
  }
  static QColor TextColor(const TEdit* cell) { return cell->palette().color(QPalette::Text); }
  static QColor Background(const TEdit* cell) { return cell->palette().color(QPalette::Base); }
};

TEST_F(MainSheet, FreshSheetShowsOpenTealCellsAndNoTotals) {
  for (TEdit* cell : w->FCells) {
    EXPECT_EQ(cell->text(), QString());
    EXPECT_EQ(TextColor(cell), platform::clTeal);
    EXPECT_EQ(Background(cell), platform::clWindow());
    EXPECT_EQ(cell->cursor().shape(), Qt::PointingHandCursor);
  }
  for (TEdit* total : {w->edtUTotalScore, w->edtUBonus, w->edtUTotal, w->edtUpperTotal, w->edtLowerTotal, w->edtGrandTotal})
    EXPECT_EQ(total->text(), QString());
}

TEST_F(MainSheet, EnteredAndScratchedCellsLookEntered_OpenCellsShowPositiveHintsOnly) {
  Enter(0, {{0, 3}, {7, 0}});
  w->FHints[1] = 6;
  w->FHints[12] = 17;
  w->RefreshScoreSheet();

  for (int c : {0, 7}) {
    EXPECT_EQ(TextColor(w->FCells[c]), platform::clNavy) << c;
    EXPECT_EQ(Background(w->FCells[c]), platform::clBtnFace()) << c;
    EXPECT_EQ(w->FCells[c]->cursor().shape(), Qt::ArrowCursor) << c;
  }
  EXPECT_EQ(w->edtOne->text(), "3");
  EXPECT_EQ(w->edtFourofKind->text(), "0");
  EXPECT_EQ(w->edtTwo->text(), "6");
  EXPECT_EQ(w->edtChance->text(), "17");
  EXPECT_EQ(TextColor(w->edtTwo), platform::clTeal);
  EXPECT_EQ(w->edtThree->text(), QString());  // no hint: stays empty

  // A hint in an entered category never shows over the entry.
  w->FHints[0] = 5;
  w->RefreshScoreSheet();
  EXPECT_EQ(w->edtOne->text(), "3");
}

struct TotalsPaint {
  const char* name;
  std::vector<std::pair<int, int>> entries;
  const char *total, *bonus, *upperTotal, *lower, *grand;
};
void PrintTo(const TotalsPaint& c, std::ostream* os) { *os << c.name; }

class MainSheetTotals : public MainSheet, public ::testing::WithParamInterface<TotalsPaint> {};

TEST_P(MainSheetTotals, TotalCellsAppearWithTheirSection) {
  for (auto [category, value] : GetParam().entries) w->FScores[0][category] = value;
  w->RefreshScoreSheet();
  EXPECT_EQ(w->edtUTotalScore->text(), GetParam().total);
  EXPECT_EQ(w->edtUBonus->text(), GetParam().bonus);
  EXPECT_EQ(w->edtUTotal->text(), GetParam().upperTotal);
  EXPECT_EQ(w->edtUpperTotal->text(), GetParam().upperTotal);
  EXPECT_EQ(w->edtLowerTotal->text(), GetParam().lower);
  EXPECT_EQ(w->edtGrandTotal->text(), GetParam().grand);
}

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
  w->pPlayer1 = "Ann";
  w->pPlayer2 = "Bob";
  Enter(0, {{5, 24}});
  Enter(1, {{12, 9}});
  w->FCurrentPlayer = 1;
  w->RefreshScoreSheet();
  EXPECT_EQ(w->edtSix->text(), QString());
  EXPECT_EQ(w->edtChance->text(), "9");
  EXPECT_EQ(w->edtGrandTotal->text(), "9");
}

TEST_F(MainSheet, PlayerSummaryIsTwoLinesWithTheTotal) {
  w->pPlayer1 = "Zoe";
  w->pPlayer2 = "Ann";
  EXPECT_EQ(w->PlayerSummary(1), QStringLiteral("Player 2\rAnn - 0"));
  Enter(0, {{0, 3}, {1, 8}, {2, 12}, {3, 16}, {4, 20}, {5, 24}, {6, 20}});
  EXPECT_EQ(w->PlayerSummary(0), QStringLiteral("Player 1\rZoe - 138"));
}

TEST_F(MainSheet, ResetEmptiesEntriesAndHintsOfBothPlayers) {
  Enter(0, {{3, 12}});
  Enter(1, {{11, 50}});
  w->FHints[4] = 10;
  w->ResetScoreSheet();
  for (const auto& column : w->FScores)
    for (int v : column) EXPECT_EQ(v, kEmpty);
  for (int v : w->FHints) EXPECT_EQ(v, kEmpty);
}
}  // namespace

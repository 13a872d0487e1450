/*
 * Checks the main window's fixed look and its focus rules: which controls Tab can reach, and how a
 * click on a total cell hands the focus on to Button1. The fixture shows and activates the window
 * before each test, and the focus tests then send simulated keys and clicks to the real controls.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <set>

#include "support/Fixture.h"
#include "support/MainProbe.h"
#include "ui/Main.h"
#include "ui/mainwindow/Controls.h"
#include "widgets/Caret.h"

namespace {
class MainWindow : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    w->show();
    w->activateWindow();
    // Keyboard focus exists only in the active window, so without this wait the focus tests could
    // find no focused widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  }
  std::vector<TEdit*> AllCells() const {
    std::vector<TEdit*> cells(Ui(w).FCells.begin(), Ui(w).FCells.end());
    for (TEdit* t : {Ui(w).edtUTotalScore, Ui(w).edtUBonus, Ui(w).edtUTotal, Ui(w).edtUpperTotal, Ui(w).edtLowerTotal,
                     Ui(w).edtGrandTotal})
      cells.push_back(t);
    return cells;
  }
};

TEST_F(MainWindow, FixedSizeWindowThatCanBeMinimisedButNotMaximised) {
  EXPECT_EQ(w->size(), QSize(925, 470));
  // Equal minimum and maximum sizes are what keeps the user from resizing it.
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(w->windowTitle(), "Quintaro");
}

TEST_F(MainWindow, EveryCellIsReadOnlyAndOutOfTheTabOrder) {
  for (TEdit* cell : AllCells()) {
    EXPECT_TRUE(cell->isReadOnly());
    // Only the Tab bit is tested. A cell may still take the focus by a click, and the click test
    // below depends on that.
    EXPECT_FALSE(cell->focusPolicy() & Qt::TabFocus);
  }
}

TEST_F(MainWindow, FocusStartsOnTheSinkAndTabVisitsOnlyTheButtons) {
  EXPECT_EQ(QApplication::focusWidget(), Ui(w).Button1);
  // Tab skips disabled widgets, so the button has to be enabled to count as a stop.
  Ui(w).btnClearHolds->setEnabled(true);
  std::set<QWidget*> visited;
  // Twenty presses go round the six expected stops more than three times, so a further stop on the
  // way would turn up in the set.
  for (int i = 0; i < 20; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.insert(QApplication::focusWidget());
  }
  const std::set<QWidget*> expected{Ui(w).btnClearHolds, Ui(w).Button1, Ui(w).btnNew,
                                    Ui(w).btnHighScores, Ui(w).btnMute, Ui(w).btnAbout};
  EXPECT_EQ(visited, expected);
}

TEST_F(MainWindow, ClickOnATotalCellLeavesNoFocusAndNoCaretOnTheSheet) {
  for (TEdit* total :
       {Ui(w).edtUTotalScore, Ui(w).edtUBonus, Ui(w).edtUTotal, Ui(w).edtLowerTotal, Ui(w).edtGrandTotal}) {
    QTest::mouseClick(total, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), Ui(w).Button1);
    // The caret went the moment the cell took the focus, before it passed on.
    EXPECT_TRUE(widgets::CaretHidden(total));
  }
  for (TEdit* cell : AllCells()) EXPECT_FALSE(cell->hasFocus());
}

TEST_F(MainWindow, HintsOnTheVisibleButtonsAndNoneOnThePictures) {
  EXPECT_EQ(Ui(w).btnNew->toolTip(), "Start New Game");
  EXPECT_EQ(Ui(w).btnHighScores->toolTip(), "View High Scores");
  EXPECT_EQ(Ui(w).btnMute->toolTip(), "Sound On/Off");
  EXPECT_EQ(Ui(w).btnAbout->toolTip(), "About");
  for (QWidget* picture : {static_cast<QWidget*>(Ui(w).imgDiceRoll), static_cast<QWidget*>(Ui(w).imgDice1)})
    EXPECT_TRUE(picture->toolTip().isEmpty());
}

TEST_F(MainWindow, UndoNeverShowsAndTheCaptionRowIsSoloAtFirst) {
  EXPECT_FALSE(Ui(w).btnUndo->isVisible());
  EXPECT_FALSE(Ui(w).btnUndo->isEnabled());
  EXPECT_FALSE(Ui(w).pnlOtherPlayer->isVisible());
  EXPECT_TRUE(Ui(w).Panel1->isVisible());
  EXPECT_TRUE(Ui(w).Panel5->isVisible());
  // Between New Game and the trophy the window's own background shows.
  EXPECT_EQ(w->childAt(770, 440), nullptr);
}

TEST_F(MainWindow, RendersForALook) {
  const QString out = QDir(QStringLiteral(QUINTARO_GAME_DIR)).filePath(QStringLiteral("../renders"));
  QDir().mkpath(out);
  // save returns false when the file cannot be written; the picture's content is not compared with
  // anything.
  EXPECT_TRUE(w->grab().save(out + QStringLiteral("/main-window.png")));
}
}  // namespace

/*
 * Drives the high scores window through its two openings: the main window's trophy button, which
 * only shows the table, and PlayerFinished, which shows a finished player's score in it. The tests
 * put rows in the store and set the game's state directly, then read labels, colours and buttons.
 * A test that opens the window modally hands its steps to OnModal before the opening call, since
 * that call waits until the dialog closes. What follows from the closing is checked after
 * processEvents has run.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "store/HighScoreTable.h"
#include "store/Layout.h"
#include "support/Fixture.h"
#include "support/MainProbe.h"
#include "ui/HighScores.h"
#include "ui/Main.h"
#include "ui/New.h"
#include "widgets/Colors.h"

namespace {
// Indexed by row - 1. The step is 38 px except into row 8 (37) and row 10 (39), so a formula will
// not do: 47 + 7 * 38 gives 313 for row 8, which stands at 312.
const int kRowTops[] = {47, 85, 123, 161, 199, 237, 275, 312, 350, 389};

class HighScoresWindow : public QuintaroTest {
 protected:
  void SetUp() override {
    QuintaroTest::SetUp();
    main = MakeMainWindow();
    main->EnsureRegistryDefaults();
  }
  // The reverse of SetUp: the main window goes first, while what the base fixture set up is still
  // there.
  void TearDown() override {
    main.reset();
    QuintaroTest::TearDown();
  }
  static QString Caption(TfrmHighScores* w) { return w->pnlPlayerScore->Caption(); }
  // isVisibleTo asks whether a label would show once its window does, so this also works on a
  // window that was never shown. One hidden label makes the whole row count as not shown. The row
  // must be 1 to 10, as FindRowLabel gives null outside the table.
  static bool RowShown(TfrmHighScores* w, int row) {
    for (const QString& prefix : kRowLabelPrefixes)
      if (!w->FindRowLabel(prefix, row)->isVisibleTo(w)) return false;
    return true;
  }
  static QColor RowColor(TfrmHighScores* w, int row, const QString& prefix) {
    return w->FindRowLabel(prefix, row)->palette().color(QPalette::WindowText);
  }
  // The main window just after a player has played the thirteenth turn.
  void FinishPlayer(const QString& name, int total, bool twoPlayers, int finished) {
    NameScene(main, name, twoPlayers ? QStringLiteral("Bob") : QString());
    // The whole total sits in category 12 and the rest stay empty, so no upper bonus is added and
    // the grand total is exactly the number passed in.
    Scene(main).FScores[0].fill(kEmpty);
    Scene(main).FScores[0][12] = total;
    Scene(main).FCurrentPlayer = 0;
    Scene(main).FPlayerCount = twoPlayers ? 2 : 1;
    Scene(main).FFinishedCount = finished;
    Scene(main).FMaxTurns = twoPlayers ? 26 : 13;
    // Alone, the player is past the limit (14 of 13) and the game is over. With two, 26 is still
    // within the limit of 26, so the game stays open for Bob.
    Scene(main).FTurnNumber = twoPlayers ? 26 : 14;
    Scene(main).FGameOver = !twoPlayers;
  }
  // Ann's 187 lands in row 3, below two better scores.
  void TwoBetterScores() {
    PutHighScoreRow(1, QStringLiteral("Cid"), 300);
    PutHighScoreRow(2, QStringLiteral("Dee"), 250);
  }

  MainWindowPtr main;
};

TEST_F(HighScoresWindow, RowsShowAsStoredWithScoresRightAlignedUnderTheHeading) {
  // The first row, one after a gap and the last, with a markup name and a negative score among
  // them.
  PutHighScoreRow(1, QStringLiteral("Cid"), 300);
  PutHighScoreRow(3, QStringLiteral("<b>Dee</b>"), 7);
  PutHighScoreRow(10, QStringLiteral("Eve"), -1);
  TfrmHighScores w(main.get());
  EXPECT_TRUE(RowShown(&w, 1));
  EXPECT_FALSE(RowShown(&w, 2)) << "an empty row between filled ones stays blank";
  EXPECT_TRUE(RowShown(&w, 3));
  EXPECT_TRUE(RowShown(&w, 10));
  for (int row : {1, 3, 10}) {
    SCOPED_TRACE(row);
    QLabel* name = w.FindRowLabel(QStringLiteral("lblHSName"), row);
    QLabel* score = w.FindRowLabel(QStringLiteral("lblHSVal"), row);
    QLabel* date = w.FindRowLabel(QStringLiteral("lblHSDate"), row);
    EXPECT_EQ(name->x(), 45);
    EXPECT_EQ(date->x(), 274);
    // The scores differ in length, "300", "7" and "-1", so each label's x may differ while the
    // right edge stays at 235.
    EXPECT_EQ(score->x() + score->width(), 235);
    for (QLabel* label : {name, score, date}) EXPECT_EQ(label->y(), kRowTops[row - 1]);
    EXPECT_EQ(date->text(), "05 Mar 2024");
  }
  EXPECT_EQ(w.FindRowLabel(QStringLiteral("lblHSVal"), 10)->text(), "-1");
  QLabel* markup = w.FindRowLabel(QStringLiteral("lblHSName"), 3);
  EXPECT_EQ(markup->text(), "<b>Dee</b>");
  EXPECT_EQ(markup->textFormat(), Qt::PlainText);
  // 0 and 11 are the first numbers outside the table on either side.
  EXPECT_EQ(w.FindRowLabel(QStringLiteral("lblHSName"), 11), nullptr);
  EXPECT_EQ(w.FindRowLabel(QStringLiteral("lblHSDate"), 0), nullptr);
}

TEST_F(HighScoresWindow, TheTrophyButtonOpensANarrowViewerThatChangesNothing) {
  const int serial = Game(main).GameSerial();
  OnModal([&](QDialog* window) {
    auto* w = qobject_cast<TfrmHighScores*>(window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(frmHighScores, w);
    EXPECT_EQ(w->windowTitle(), "Quintaro - High Scores");
    EXPECT_EQ(w->frameGeometry().width(), 425) << "frame edge to frame edge";
    // The 425 px include the window frame and the 493 do not: with a frame 2 px wide in all, the
    // inside would be 423 by 493.
    EXPECT_EQ(w->size(), QSize(425 - (w->frameGeometry().width() - w->width()), 493));
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "the player cannot resize it";
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(Caption(w), "The Top 10");
    for (int row = 1; row <= kHighScoreRows; ++row) EXPECT_FALSE(RowShown(w, row));
    EXPECT_FALSE(w->btnNewGame->isVisible());
    EXPECT_FALSE(w->btnClose->isVisible());
    EXPECT_EQ(w->btnClose->y(), w->btnNewGame->y());
    w->close();  // the close box
  });
  main->btnHighScoresClick();
  QCoreApplication::processEvents();
  EXPECT_EQ(frmHighScores, nullptr);
  EXPECT_EQ(Game(main).GameSerial(), serial) << "no game started or ended";
  // Closing has to free the window too, or each opening would leave another hidden child under the
  // main window.
  EXPECT_TRUE(main->findChildren<TfrmHighScores*>().isEmpty());
}

TEST_F(HighScoresWindow, AtTheEndOfASoloGameNewGameHasTheFocusAndStartsAnotherGame) {
  TwoBetterScores();
  FinishPlayer(QStringLiteral("Ann"), 187, false, 1);
  OnModal([&](QDialog* window) {
    auto* w = qobject_cast<TfrmHighScores*>(window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->size(), QSize(519, 493));
    EXPECT_EQ(Caption(w), "Ann's Score 187");
    for (const QString& prefix : kRowLabelPrefixes) {
      EXPECT_EQ(RowColor(w, 3, prefix), widgets::clBlue) << prefix.toStdString();
      EXPECT_TRUE(w->FindRowLabel(prefix, 3)->font().bold());
      // The row above keeps the plain text colour: only the new score's row is marked.
      EXPECT_EQ(RowColor(w, 2, prefix), widgets::clWindowText());
    }
    EXPECT_TRUE(w->btnNewGame->isVisible());
    EXPECT_TRUE(w->btnClose->isVisible());
    EXPECT_EQ(w->btnClose->y(), 63);
    EXPECT_EQ(w->focusWidget(), w->btnNewGame);
    // The key goes to the window and not to the button, so it is the window's own handling of
    // Enter that has to reach New Game.
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_FALSE(w->isVisible()) << "Enter presses the focused New Game";
    // EXPECT does not stop the test. If Enter failed to close the window, PlayerFinished would
    // wait on it forever, so it is closed here by hand.
    if (w->isVisible()) w->close();
  });
  // A second handler for the dialog that follows. It is queued now because nothing in the test can
  // run between the two windows once events are being processed.
  OnModal([&](QDialog* window) {
    auto* next = qobject_cast<TfrmNew*>(window);
    ASSERT_NE(next, nullptr);
    next->edtPlayer1->setText(QStringLiteral("Ann"));
    next->btnOK->click();
  });
  main->PlayerFinished();
  EXPECT_EQ(Game(main).TurnNumber(), 14) << "the next game waits for the click to return";
  QCoreApplication::processEvents();
  EXPECT_EQ(Game(main).TurnNumber(), 1) << "a new game has started";
  EXPECT_EQ(main->GrandTotal(0), 0);
}

TEST_F(HighScoresWindow, AtTheEndOfASoloGameCloseOrTheCloseBoxEndsTheProgram) {
  // Both passes share one main window, so each sets up the rows and the finished game again.
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "Close");
    TwoBetterScores();
    FinishPlayer(QStringLiteral("Ann"), 187, false, 1);
    // Without this the last check would pass for a window that was never open, and the second pass
    // needs it back after the first closed it.
    main->show();
    OnModal([&](QDialog* window) {
      auto* w = qobject_cast<TfrmHighScores*>(window);
      ASSERT_NE(w, nullptr);
      if (closeBox) w->close();
      else w->btnClose->click();
    });
    const int serial = Game(main).GameSerial();
    main->PlayerFinished();
    QCoreApplication::processEvents();
    EXPECT_EQ(Game(main).GameSerial(), serial) << "no new game";
    EXPECT_FALSE(main->isVisible()) << "the main window has closed";
  }
}

TEST_F(HighScoresWindow, WhenTheFirstOfTwoFinishesTheHiddenCloseTakesEnterAndTheGameGoesOn) {
  TwoBetterScores();
  FinishPlayer(QStringLiteral("Ann"), 187, true, 1);
  main->show();
  const int serial = Game(main).GameSerial();
  OnModal([&](QDialog* window) {
    auto* w = qobject_cast<TfrmHighScores*>(window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->frameGeometry().width(), 425) << "frame edge to frame edge";
    EXPECT_EQ(Caption(w), "Ann's Score 187");
    EXPECT_EQ(RowColor(w, 3, QStringLiteral("lblHSName")), widgets::clBlue);
    EXPECT_FALSE(w->btnNewGame->isVisible());
    EXPECT_TRUE(w->btnClose->isVisible()) << "shown, though cut off by the narrow width";
    // Qt counts a child as visible even when it lies beyond its parent's edge, so Close can hold
    // the focus and take Enter while the player cannot see it.
    EXPECT_EQ(w->focusWidget(), w->btnClose);
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_FALSE(w->isVisible()) << "Enter presses the out-of-sight Close";
    if (w->isVisible()) w->close();
  });
  main->PlayerFinished();
  QCoreApplication::processEvents();
  EXPECT_EQ(Game(main).GameSerial(), serial) << "no new game";
  EXPECT_TRUE(main->isVisible()) << "player 2 plays on";
}

TEST_F(HighScoresWindow, ANewTopScorePlaceOutsideTheTableHighlightsNothing) {
  PutHighScoreRow(1, QStringLiteral("Cid"), 300);
  // None, one past the last row, and the largest value the byte holds. FindRowLabel gives null for
  // such rows, so the highlighting must not use its result unchecked.
  for (int place : {0, 11, 255}) {
    TfrmHighScores w(main.get());
    // Set before show, so that the window already has the place when it appears.
    w.NewTopScorePlace = static_cast<std::uint8_t>(place);
    w.show();
    EXPECT_EQ(RowColor(&w, 1, QStringLiteral("lblHSName")), widgets::clWindowText()) << place;
  }
}
}  // namespace

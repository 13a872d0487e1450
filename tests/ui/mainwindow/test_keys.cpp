#include <gtest/gtest.h>
#include <QAccessible>
#include <QPushButton>
#include <QTest>

#include "rules/Categories.h"
#include "support/AccessibleEvents.h"
#include "ui/mainwindow/Edit.h"
#include "ui/mainwindow/test_game_fixture.h"
#include "ui/mainwindow/test_rolling_support.h"
#include "widgets/Controls.h"

namespace {

class DiceKeys : public DiceAreaTest {
 protected:
  void SetUp() override {
    DiceAreaTest::SetUp();
    ShowActive();
    w->ParkFocus();
  }
  // A key as the window's focused control receives it.
  void Press(int key) { QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key)); }
};

TEST_F(DiceKeys, RollHoldAndClearFromWhicheverButtonHasTheFocus) {
  Ui(w).btnNew->setFocus();
  Press(Qt::Key_R);
  EXPECT_EQ(Game(w).RollsTaken(), 1);
  EXPECT_TRUE(Game(w).Rolling());
  EXPECT_EQ(PlayedNames(), std::vector<QString>{"DiceRattle1.wav"});
  RunTumble();

  sounds.played.clear();
  Press(Qt::Key_1);
  Press(Qt::Key_3);
  Press(Qt::Key_1);
  EXPECT_FALSE(Game(w).Holds()[0]);
  EXPECT_TRUE(Game(w).Holds()[2]);
  EXPECT_TRUE(Ui(w).shpDice3->isVisible());
  EXPECT_EQ(Ui(w).spdDice3->text(), "Release");
  EXPECT_EQ(PlayedNames(), (std::vector<QString>{"Hold.wav", "Hold.wav", "Release.wav"}));

  // Clearing is heard, as a click on the button is.
  sounds.played.clear();
  Press(Qt::Key_C);
  EXPECT_FALSE(w->AnyDieHeld());
  EXPECT_FALSE(Ui(w).shpDice3->isVisible());
  EXPECT_EQ(PlayedNames(), std::vector<QString>{"Release.wav"});
}

TEST_F(DiceKeys, KeysDoNothingThatAClickCouldNot) {
  // Nothing can be held before the turn's first roll.
  Press(Qt::Key_2);
  Press(Qt::Key_C);
  EXPECT_FALSE(w->AnyDieHeld());

  // Space and Enter on the focus sink stay without effect.
  ASSERT_TRUE(Ui(w).Button1->hasFocus());
  for (int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) Press(key);
  EXPECT_EQ(Game(w).RollsTaken(), 0);
  EXPECT_TRUE(sounds.played.empty());

  // No second roll while the dice tumble; the held-all refusal is the mouse's.
  Press(Qt::Key_R);
  Press(Qt::Key_R);
  EXPECT_EQ(Game(w).RollsTaken(), 1);
  RunTumble();
  for (int key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5}) Press(key);
  dialogs.Expect(Kind::Message, "You have all your dice on hold.\r\rRemove at least one hold and roll again.");
  Press(Qt::Key_R);
  EXPECT_EQ(Game(w).RollsTaken(), 1);
  EXPECT_EQ(dialogs.Shown().size(), 1u);
}

class CategoryKeys : public GameTest {
 protected:
  AccessibleEvents events;
  void Press(int key) { QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key)); }
  bool Current(int category) { return Accessible(Ui(w).FCells[category])->state().selected; }
  // A ring drawn round the cell, in the gap between the rows.
  static bool RingAround(const TEdit* cell) {
    for (auto* shape : cell->parentWidget()->findChildren<widgets::TShape*>())
      if (shape->isVisible() && shape->geometry().contains(cell->geometry()) && shape->geometry() != cell->geometry())
        return true;
    return false;
  }
};

TEST_F(CategoryKeys, TheCursorWalksTheOpenCellsAndScoresAsAClickDoes) {
  StartGame(QStringLiteral("Ann"));
  Scene(w).FScores[0][catTwos] = 4;
  Settle({1, 1, 3, 4, 5}, 3);
  EXPECT_TRUE(Current(catOnes));
  EXPECT_FALSE(RingAround(Ui(w).edtOne)) << "no ring before the keyboard is used";
  Ui(w).btnHighScores->setFocus();
  events.Clear();
  // The first key shows the ring where the cursor stands, and reads it.
  Press(Qt::Key_Down);
  EXPECT_TRUE(Current(catOnes));
  EXPECT_TRUE(RingAround(Ui(w).edtOne));
  EXPECT_EQ(events.Count(Ui(w).edtOne, QAccessible::Focus), 1);
  Press(Qt::Key_Down);  // past the entered Twos
  EXPECT_TRUE(Current(catThrees));
  EXPECT_FALSE(Current(catOnes));
  EXPECT_TRUE(Ui(w).Button1->hasFocus());
  EXPECT_TRUE(Accessible(Ui(w).edtThree)->state().focused);
  EXPECT_EQ(events.Count(Ui(w).edtThree, QAccessible::Focus), 1);

  Press(Qt::Key_Up);
  Press(Qt::Key_Up);  // round to the bottom of the sheet
  EXPECT_TRUE(Current(catChance));
  EXPECT_TRUE(RingAround(Ui(w).edtChance));
  EXPECT_FALSE(RingAround(Ui(w).edtThree));

  // After the third roll the entry is made at once, with the selection sound.
  Press(Qt::Key_S);
  EXPECT_EQ(Game(w).Scores()[0][catChance], 14);
  EXPECT_EQ(SelectSounds(), 1);
  EXPECT_TRUE(Ui(w).Button1->hasFocus());
  EXPECT_TRUE(Current(catOnes));  // the cursor moved on to an open cell
  EXPECT_FALSE(Current(catChance));
}

TEST_F(CategoryKeys, EachPlayerFindsTheCursorWhereHeLeftIt) {
  StartGame(QStringLiteral("Ann"), QStringLiteral("Bob"));
  Settle({1, 1, 3, 4, 5}, 3);
  dialogs.Expect(Kind::Custom, "Player 2 - Bob's Turn");
  Press(Qt::Key_S);
  ASSERT_EQ(Game(w).Scores()[0][catOnes], 2);
  Activate();

  // Ann's cursor moved on to her Twos; Bob's own Ones is still open.
  Settle({6, 6, 6, 2, 3}, 3);
  EXPECT_TRUE(Current(catOnes));
  Press(Qt::Key_Up);
  EXPECT_TRUE(Current(catChance));
  dialogs.Expect(Kind::Custom, "Player 1 - Ann's Turn");
  Press(Qt::Key_S);
  ASSERT_EQ(Game(w).Scores()[1][catChance], 23);
  Activate();

  Settle({2, 2, 3, 4, 5}, 3);
  EXPECT_TRUE(Current(catTwos));
  EXPECT_FALSE(Current(catOnes));
}

TEST_F(CategoryKeys, ScoringByKeyAsksWhatAClickAsks) {
  StartGame(QStringLiteral("Ann"));
  // While nothing has been rolled, the key does nothing.
  Press(Qt::Key_S);
  EXPECT_TRUE(dialogs.Shown().empty());

  Settle({2, 3, 4, 5, 6}, 1);
  dialogs.Expect(Kind::Confirmation, "You still have more rolls.\r\rAre you sure you want to finish your turn?",
                 Answer::Yes);
  dialogs.Expect(Kind::Confirmation, "Enter 0 for your Ones?", Answer::No);
  Press(Qt::Key_S);
  EXPECT_EQ(Game(w).Scores()[0][catOnes], kEmpty);
  EXPECT_EQ(SelectSounds(), 0);
  EXPECT_EQ(dialogs.Shown().size(), 2u);
}

// The keypad is the screen reader's, whatever Num Lock says; keys with
// Ctrl or Alt are other windows' business.
TEST_F(CategoryKeys, KeypadAndModifiedKeysAreNeverTheGames) {
  StartGame(QStringLiteral("Ann"));
  Settle({1, 1, 3, 4, 5}, 1);
  Press(Qt::Key_Down);
  ASSERT_TRUE(Current(catOnes));
  QWidget* focus = QApplication::focusWidget();
  for (int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_1, Qt::Key_2, Qt::Key_R, Qt::Key_S})
    QTest::keyClick(focus, static_cast<Qt::Key>(key), Qt::KeypadModifier);
  for (int key : {Qt::Key_R, Qt::Key_1, Qt::Key_Down})
    for (Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::AltModifier})
      QTest::keyClick(focus, static_cast<Qt::Key>(key), modifier);
  EXPECT_TRUE(Current(catOnes));
  EXPECT_EQ(Game(w).RollsTaken(), 1);
  EXPECT_FALSE(w->AnyDieHeld());
  EXPECT_TRUE(dialogs.Shown().empty());
}

// A key the table refuses says why, as the screen shows it; D and T say the
// table and the totals again.
TEST_F(CategoryKeys, RefusedKeysSayWhyAndTheTableCanBeHeardAgain) {
  StartGame(QStringLiteral("Ann"), QStringLiteral("Bob"));
  ASSERT_TRUE(events.WaitForAnnouncements(1));
  struct Case {
    int key;
    const char* said;
  };
  const Case beforeRolling[] = {{Qt::Key_2, "Roll the dice first."},
                                {Qt::Key_S, "Roll the dice first."},
                                {Qt::Key_D, "Not rolled yet, 3 rolls left."},
                                {Qt::Key_T, "Ann's turn, 1 of 13. Ann: upper 0, lower 0, total 0. "
                                            "Bob: upper 0, lower 0, total 0. Both on 0."}};
  int heard = 1;
  for (const Case& c : beforeRolling) {
    Press(c.key);
    ASSERT_TRUE(events.WaitForAnnouncements(++heard)) << c.said;
    EXPECT_EQ(events.Announcements().last().toStdString(), c.said);
  }
  Scene(w).FHeld[3] = true;
  Settle({4, 4, 3, 4, 1}, 2);
  Press(Qt::Key_D);
  ASSERT_TRUE(events.WaitForAnnouncements(++heard));
  EXPECT_EQ(events.Announcements().last().toStdString(),
            "Roll 2: four, four, three, four, one. Held: die 4. Rolls left: 1. "
            "Best: Three of a Kind 16, Chance 16, Fours 12.");
  Settle({4, 4, 3, 4, 1}, 3);
  for (const Case& c : {Case{Qt::Key_R, "No roll left this turn."}, Case{Qt::Key_3, "No roll left this turn."}}) {
    Press(c.key);
    ASSERT_TRUE(events.WaitForAnnouncements(++heard)) << c.said;
    EXPECT_EQ(events.Announcements().last().toStdString(), c.said);
  }
  EXPECT_EQ(Game(w).RollsTaken(), 3);
}

// With one category left the cursor cannot move, and says so.
TEST_F(CategoryKeys, TheOneOpenCellIsSaidOnEveryMove) {
  StartGame(QStringLiteral("Ann"));
  ASSERT_TRUE(events.WaitForAnnouncements(1));
  Scene(w).FScores[0].fill(0);
  Scene(w).FScores[0][catChance] = kEmpty;
  Settle({2, 2, 3, 5, 6}, 3);
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  ASSERT_TRUE(events.WaitForAnnouncements(2));
  EXPECT_EQ(events.Announcements().last().toStdString(),
            "Chance: open, would score 18. No other category is open.");
  EXPECT_TRUE(Current(catChance));
}

}  // namespace

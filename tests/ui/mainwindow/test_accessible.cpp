#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <map>
#include <set>

#include "rules/Categories.h"
#include "support/AccessibleEvents.h"
#include "ui/mainwindow/CategoryLabel.h"
#include "ui/mainwindow/FaceWord.h"
#include "ui/mainwindow/test_game_fixture.h"
#include "ui/mainwindow/test_rolling_support.h"
#include "widgets/Accessible.h"

namespace {
QString Name(QObject* object) { return Accessible(object)->text(QAccessible::Name); }
QString Description(QObject* object) { return Accessible(object)->text(QAccessible::Description); }
QAccessible::Role Role(QObject* object) { return Accessible(object)->role(); }
QAccessible::State State(QObject* object) { return Accessible(object)->state(); }
bool Checked(const QAccessible::State& changed) { return changed.checked; }

// Every object a reader can reach from the window, depth first.
void Walk(QAccessibleInterface* iface, std::vector<QAccessibleInterface*>& out) {
  for (int i = 0; i < iface->childCount(); ++i) {
    QAccessibleInterface* child = iface->child(i);
    if (!child) continue;
    out.push_back(child);
    Walk(child, out);
  }
}

// The main window as a screen reader hears it. The recorder is on before the
// window is made, as it is when a reader runs before the game starts.
class MainWindowSpeech : public DiceAreaTest {
 protected:
  AccessibleEvents events;
};

TEST_F(MainWindowSpeech, AtTheStartOfATurnEveryControlHasARoleAndAUniqueName) {
  ShowActive();
  w->ParkFocus();
  EXPECT_EQ(Role(w.get()), QAccessible::Window);
  EXPECT_EQ(Name(w.get()), "Quintaro");

  struct Expected {
    QObject* object;
    QAccessible::Role role;
    const char* name;
  };
  const Expected expected[] = {
      {Ui(w).edtOne, QAccessible::Button, "Ones: open"},
      {Ui(w).edtQuintaro, QAccessible::Button, "Quintaro: 0, scratched"},
      {Ui(w).edtChance, QAccessible::Button, "Chance: open"},
      {Ui(w).edtUTotal, QAccessible::StaticText, "Upper total: none"},
      {Ui(w).edtGrandTotal, QAccessible::StaticText, "Grand total: 0"},
      {Ui(w).imgDiceRoll, QAccessible::Button, "Roll dice"},
      {Ui(w).imgDice2, QAccessible::CheckBox, "Die 2: not rolled"},
      {Ui(w).spdDice2, QAccessible::CheckBox, "Hold die 2"},
      {Ui(w).btnClearHolds, QAccessible::Button, "Clear All Holds"},
      {Ui(w).btnHighScores, QAccessible::Button, "View High Scores"},
      {Ui(w).btnMute, QAccessible::Button, "Sound On/Off"},
      {Ui(w).btnAbout, QAccessible::Button, "About"},
      {Ui(w).btnNew, QAccessible::Button, "New Game"},
      {Ui(w).pnlDice, QAccessible::Grouping, "Dice"},
      {Ui(w).Panel2, QAccessible::Grouping, "Upper section, total: none"},
  };
  for (const Expected& e : expected) {
    EXPECT_EQ(Role(e.object), e.role) << e.name;
    EXPECT_EQ(Name(e.object), e.name);
  }
  EXPECT_TRUE(Description(Ui(w).edtOne).isEmpty()) << "the rule is not read at every move";
  EXPECT_EQ(Description(Ui(w).imgDiceRoll), "Roll 1 of 3 comes next");
  EXPECT_EQ(Description(Ui(w).btnMute), "Sound is on");
  EXPECT_TRUE(State(Ui(w).imgDice2).invisible);  // nothing rolled yet
  EXPECT_TRUE(State(Ui(w).spdDice2).disabled);
  EXPECT_EQ(
      Accessible(Ui(w).imgDiceRoll)->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
      QStringList{"R"});

  // The focus sink holds the focus but is never announced.
  ASSERT_TRUE(Ui(w).Button1->hasFocus());
  EXPECT_TRUE(State(Ui(w).Button1).invisible);
  EXPECT_TRUE(Name(Ui(w).Button1).isEmpty());

  // What a reader can act on or read as a value has a name of its own.
  std::vector<QAccessibleInterface*> all;
  Walk(Accessible(w.get()), all);
  std::map<QString, int> names;
  const std::set<QAccessible::Role> controls{QAccessible::Button, QAccessible::CheckBox, QAccessible::StaticText};
  for (QAccessibleInterface* iface : all) {
    if (iface->state().invisible || !controls.count(iface->role()) || qobject_cast<QLabel*>(iface->object())) continue;
    const QString name = iface->text(QAccessible::Name);
    EXPECT_FALSE(name.isEmpty()) << iface->object()->metaObject()->className();
    ++names[name];
  }
  for (const auto& [name, count] : names) EXPECT_EQ(count, 1) << name.toStdString();
  // 13 cells, 5 totals in view, 5 hold buttons, the roll picture, Clear All
  // Holds and 4 bottom buttons: none was left out of the walk.
  EXPECT_EQ(names.size(), 29u);
}

TEST_F(MainWindowSpeech, EachDieIsAnnouncedOnceAsItLandsWithTheFaceOnScreen) {
  ShowActive();
  w->imgDiceRollClick();
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(Name(Ui(w).FDiceImages[i]), QStringLiteral("Die %1: rolling").arg(i));
  EXPECT_EQ(Description(Ui(w).imgDiceRoll), "The dice are rolling");

  events.Clear();
  RunTumble();
  for (int i = 1; i <= 5; ++i) {
    widgets::TImage* die = Ui(w).FDiceImages[i];
    const int face = Game(w).Dice()[i - 1];
    EXPECT_EQ(die->Picture().cacheKey(), Session(w).FDieFaces[face].cacheKey());
    EXPECT_EQ(Name(die), QStringLiteral("Die %1: ").arg(i) + FaceWord(face));
    EXPECT_EQ(events.Count(die, QAccessible::NameChanged), 1) << "die " << i;
    EXPECT_FALSE(State(die).invisible);
    EXPECT_FALSE(State(die).checked);
  }
  EXPECT_EQ(Description(Ui(w).imgDiceRoll), "Roll 2 of 3 comes next");
  EXPECT_EQ(events.Count(Ui(w).imgDiceRoll, QAccessible::DescriptionChanged), 1);

  // Every open cell says what the dice would score there, as its teal number
  // does, and says it once.
  for (int c = 0; c < kCategoryCount; ++c) {
    if (c == catQuintaro) continue;  // scratched by the fixture
    const int hint = Game(w).Hints()[c];
    EXPECT_EQ(events.Count(Ui(w).FCells[c], QAccessible::NameChanged), 1) << CategoryLabel(c).toStdString();
    EXPECT_EQ(Name(Ui(w).FCells[c]),
              CategoryLabel(c) + QStringLiteral(": open, would score %1").arg(std::max(hint, 0)));
    if (hint >= 0) {
      EXPECT_EQ(Ui(w).FCells[c]->text(), QString::number(hint));
    }
  }

  // A hold, by the die's picture: the die reads checked, its button "Release".
  events.Clear();
  w->imgDice2Click();
  EXPECT_TRUE(State(Ui(w).imgDice2).checked);
  EXPECT_EQ(events.StateChanges(Ui(w).imgDice2, Checked), 1);
  EXPECT_TRUE(State(Ui(w).spdDice2).checked);
  EXPECT_EQ(Name(Ui(w).spdDice2), "Release die 2");
  EXPECT_EQ(Name(Ui(w).imgDice1), QStringLiteral("Die 1: ") + FaceWord(Game(w).Dice()[0]));

  // The third roll leaves no roll to come.
  w->imgDiceRollClick();
  EXPECT_EQ(Name(Ui(w).imgDice2), QStringLiteral("Die 2: ") + FaceWord(Game(w).Dice()[1]));  // held, not rolling
  RunTumble();
  w->imgDiceRollClick();
  RunTumble();
  EXPECT_EQ(Description(Ui(w).imgDiceRoll), "No roll left this turn");
}

// What a reader is told without looking, wherever its focus is: each roll
// with its faces, then each hold as it is made.
TEST_F(MainWindowSpeech, ARollAndEachHoldAreSaidWithTheFaces) {
  ShowActive();
  w->ParkFocus();
  const auto faces = [this] {
    QStringList words;
    for (int face : Game(w).Dice()) words.append(FaceWord(face));
    return words.join(QStringLiteral(", "));
  };
  w->imgDiceRollClick();
  RunTumble();
  ASSERT_TRUE(events.WaitForAnnouncements(1));
  EXPECT_EQ(events.Announcements(), QStringList{QStringLiteral("Roll 1: ") + faces() + QStringLiteral(".")});

  w->imgDice2Click();
  ASSERT_TRUE(events.WaitForAnnouncements(2));
  EXPECT_EQ(events.Announcements().last(), QStringLiteral("Die 2 held, %1.").arg(FaceWord(Game(w).Dice()[1])));
  Ui(w).spdDice4->click();  // the hold button says the same as its die
  ASSERT_TRUE(events.WaitForAnnouncements(3));
  EXPECT_EQ(events.Announcements().last(), QStringLiteral("Die 4 held, %1.").arg(FaceWord(Game(w).Dice()[3])));
  w->imgDice4Click();
  ASSERT_TRUE(events.WaitForAnnouncements(4));
  EXPECT_EQ(events.Announcements().last(), QStringLiteral("Die 4 released, %1.").arg(FaceWord(Game(w).Dice()[3])));

  // The next roll says which dice stayed; the held die kept its face.
  const int kept = Game(w).Dice()[1];
  w->imgDiceRollClick();
  RunTumble();
  ASSERT_TRUE(events.WaitForAnnouncements(5));
  EXPECT_EQ(Game(w).Dice()[1], kept);
  EXPECT_EQ(events.Announcements().last(), QStringLiteral("Roll 2: ") + faces() + QStringLiteral(". Held: die 2."));

  // The player's own Clear All Holds is said; a new turn clears them unsaid.
  w->imgDice1Click();
  ASSERT_TRUE(events.WaitForAnnouncements(6));
  Ui(w).btnClearHolds->setFocus();
  Ui(w).btnClearHolds->click();
  ASSERT_TRUE(events.WaitForAnnouncements(7));
  EXPECT_EQ(events.Announcements().last(), "All holds cleared.");
  w->imgDice1Click();
  ASSERT_TRUE(events.WaitForAnnouncements(8));
  w->ParkFocus();
  events.Clear();
  w->StartTurn();
  QTest::qWait(400);
  EXPECT_TRUE(events.Announcements().isEmpty()) << events.Announcements().join(" | ").toStdString();
}

TEST_F(MainWindowSpeech, TheSoundSwitchIsSaidWhereverTheFocusIs) {
  ShowActive();
  w->ParkFocus();
  w->btnMuteClick();
  ASSERT_TRUE(events.WaitForAnnouncements(1));
  w->btnMuteClick();
  ASSERT_TRUE(events.WaitForAnnouncements(2));
  EXPECT_EQ(events.Announcements(), (QStringList{"Sound is off.", "Sound is on."}));
}

// On the button itself the reader is told its new description, which from
// Qt 6.8 on carries the text it says: then the switch is not said again.
TEST_F(MainWindowSpeech, OnItsButtonTheSoundSwitchIsSaidOnce) {
  ShowActive();
  QPushButton* mute = Ui(w).btnMute;
  mute->setFocus();
  ASSERT_TRUE(mute->hasFocus());
  events.Clear();
  w->btnMuteClick();
  EXPECT_EQ(Description(mute), "Sound is off");
  EXPECT_EQ(events.Count(mute, QAccessible::DescriptionChanged), 1);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QTest::qWait(400);
  EXPECT_TRUE(events.Announcements().isEmpty()) << events.Announcements().join(" | ").toStdString();
#else
  ASSERT_TRUE(events.WaitForAnnouncements(1));
  EXPECT_EQ(events.Announcements(), QStringList{"Sound is off."});
#endif
}

// A game in progress, as a reader hears its entries and its turns pass.
class GameSpeech : public GameTest {
 protected:
  AccessibleEvents events;
};

TEST_F(GameSpeech, AnEntryIsAnnouncedInItsCellAndItsTotals) {
  StartGame(QStringLiteral("Ann"));
  Settle({2, 2, 3, 5, 6}, 3);
  EXPECT_EQ(Name(Ui(w).edtChance), "Chance: open, would score 18");
  EXPECT_EQ(Name(Ui(w).edtOne), "Ones: open, would score 0");

  events.Clear();
  w->edtChanceClick();
  EXPECT_EQ(Name(Ui(w).edtChance), "Chance: 18");
  EXPECT_EQ(events.Count(Ui(w).edtChance, QAccessible::NameChanged), 1);
  EXPECT_EQ(Name(Ui(w).edtLowerTotal), "Lower total: 18");
  EXPECT_EQ(Name(Ui(w).edtGrandTotal), "Grand total: 18");
  EXPECT_EQ(events.Count(Ui(w).edtGrandTotal, QAccessible::NameChanged), 1);
  EXPECT_EQ(Name(Ui(w).edtUTotal), "Upper total: none");
  // The next turn has begun.
  EXPECT_EQ(Name(Ui(w).imgDice1), "Die 1: not rolled");
  EXPECT_EQ(Description(Ui(w).imgDiceRoll), "Roll 1 of 3 comes next");

  Settle({2, 3, 4, 5, 6}, 3);
  dialogs.Expect(Kind::Confirmation, "Enter 0 for your Ones?", Answer::Yes);
  w->edtOneClick();
  EXPECT_EQ(Name(Ui(w).edtOne), "Ones: 0, scratched");
  EXPECT_EQ(Name(Ui(w).edtUTotalScore), "Upper section total: 0");
}

// Readers present a group with every text in it that belongs to no control;
// on the sheet each text belongs to its row's cell, and the group's name
// carries its total.
TEST_F(GameSpeech, EnteringAHalfOfTheSheetSaysItsNameAndTotalNotEachText) {
  StartGame(QStringLiteral("Ann"));
  int texts = 0;
  for (QWidget* half : {static_cast<QWidget*>(Ui(w).Panel2), static_cast<QWidget*>(Ui(w).Panel3)})
    for (QLabel* label : half->findChildren<QLabel*>()) {
      if (label->isHidden()) continue;
      ++texts;
      const auto labelled = Accessible(label)->relations(QAccessible::Labelled);
      ASSERT_EQ(labelled.size(), 1) << label->text().toStdString();
      const QObject* labels = labelled[0].first->object();
      EXPECT_TRUE(labels == half || labels->parent() == half) << label->text().toStdString();
      EXPECT_EQ(Name(label), label->text());
    }
  EXPECT_EQ(texts, 2 + 6 * 2 + 3 + 1 + 7 + 2) << "the headings, every row name and rule in view";
  // The totals are read on review with their row names; the cells, which
  // take the focus, by their own names alone.
  EXPECT_EQ(Accessible(Ui(w).edtGrandTotal)->relations(QAccessible::Label).size(), 1);
  EXPECT_TRUE(Accessible(Ui(w).edtOne)->relations(QAccessible::Label).isEmpty());

  Settle({6, 6, 6, 2, 3}, 3);
  w->edtSixClick();
  EXPECT_EQ(Name(Ui(w).Panel2), "Upper section, total: 18");
  EXPECT_EQ(Name(Ui(w).Panel3), "Lower section, total: none");
}

// Said without looking: the entry, the new total and the turn that follows,
// as one message.
TEST_F(GameSpeech, AnEntryIsSaidWithTheNewTotalAndTheNextTurn) {
  StartGame(QStringLiteral("Ann"));
  ASSERT_TRUE(events.WaitForAnnouncements(1));
  EXPECT_EQ(events.Announcements().last(), "Turn 1 of 13.");
  struct Case {
    TDice dice;
    CellClick click;
    bool scratch;
    const char* said;
  };
  // Threes, fours and fives already hold 45: sixes of 18 reach the bonus.
  Scene(w).FScores[0][catThrees] = 9;
  Scene(w).FScores[0][catFours] = 16;
  Scene(w).FScores[0][catFives] = 20;
  const Case cases[] = {
      {{2, 2, 3, 5, 6}, &TfrmMain::edtChanceClick, false, "Chance: 18. Grand total 63. Turn 2 of 13."},
      {{2, 3, 4, 5, 6}, &TfrmMain::edtOneClick, true, "Ones: 0, scratched. Grand total 63. Turn 3 of 13."},
      {{6, 6, 6, 1, 2}, &TfrmMain::edtSixClick, false, "Sixes: 18. Upper bonus 35. Grand total 116. Turn 4 of 13."},
  };
  int heard = 1;
  for (const Case& c : cases) {
    Settle(c.dice, 3);
    if (c.scratch) dialogs.Expect(Kind::Confirmation, "Enter 0 for your Ones?", Answer::Yes);
    (w.get()->*c.click)();
    ASSERT_TRUE(events.WaitForAnnouncements(++heard)) << c.said;
    EXPECT_EQ(events.Announcements().last(), c.said);
  }
}

// Between turns of a game for two the turn box is heard as the entry of the
// player who made it, the next turn and the standing, and nothing repeats it.
TEST_F(GameSpeech, InAGameForTwoTheTurnBoxSaysTheEntryTheNextTurnAndTheStanding) {
  StartGame(QStringLiteral("Ann"), QStringLiteral("Bob"));
  ASSERT_TRUE(events.WaitForAnnouncements(1));
  EXPECT_EQ(events.Announcements().last(), "Ann's turn, 1 of 13.");
  struct Case {
    TDice dice;
    CellClick click;
    const char* box;
    const char* spoken;
  };
  const Case cases[] = {
      {{2, 2, 3, 5, 6}, &TfrmMain::edtChanceClick, "Player 2 - Bob's Turn",
       "Ann: Chance 18, total 18. Bob's turn, 1 of 13. Ann leads by 18."},
      {{1, 2, 3, 4, 5}, &TfrmMain::edtLargeStraightClick, "Player 1 - Ann's Turn",
       "Bob: Large Straight 40, total 40. Ann's turn, 2 of 13. Bob leads by 22."},
      {{6, 6, 6, 1, 1}, &TfrmMain::edtTwoClick, "Player 2 - Bob's Turn",
       "Ann: Twos scratched, total 18. Bob's turn, 2 of 13. Bob leads by 22."},
  };
  for (const Case& c : cases) {
    Settle(c.dice, 3);
    if (c.click == &TfrmMain::edtTwoClick) dialogs.Expect(Kind::Confirmation, "Enter 0 for your Twos?", Answer::Yes);
    dialogs.Expect(Kind::Custom, c.box);
    (w.get()->*c.click)();
    EXPECT_EQ(dialogs.Shown().back().text, c.box);
    EXPECT_EQ(dialogs.Shown().back().spoken, c.spoken);
  }
  // The boxes said it all: no message follows them.
  EXPECT_FALSE(events.WaitForAnnouncements(2, 600)) << events.Announcements().join(" | ").toStdString();
  EXPECT_EQ(dialogs.Shown()[2].kind, Kind::Confirmation);
  EXPECT_TRUE(dialogs.Shown()[2].spoken.isEmpty()) << "the question is heard as shown";
}

// A five of a kind opens its celebration at once: its faces are said first
// in the turn box that follows it.
TEST_F(GameSpeech, AFiveOfAKindInAGameForTwoIsSaidInTheTurnBox) {
  StartGame(QStringLiteral("Ann"), QStringLiteral("Bob"));
  ASSERT_TRUE(events.WaitForAnnouncements(1));
  ExpectCelebration();
  dialogs.Expect(Kind::Custom, "Player 2 - Bob's Turn");
  Scene(w).FDice = {5, 5, 5, 5, 5};
  Scene(w).FRollsTaken = 1;
  w->ClearHints();
  TfrmMainProbe::AnnounceRoll(*w);
  w->EvaluateRoll();
  EXPECT_EQ(dialogs.Shown().back().spoken,
            "Roll 1: five, five, five, five, five. Ann: Quintaro 50, total 50. Bob's turn, 1 of 13. Ann leads by 50.");
  EXPECT_FALSE(events.WaitForAnnouncements(2, 600)) << events.Announcements().join(" | ").toStdString();
}

TEST_F(GameSpeech, AGameForTwoEndsWithTheLastEntryAndTheWinner) {
  StartGame(QStringLiteral("Ann"), QStringLiteral("Bob"));
  // Ann has finished with 16; Bob's last open cell is Chance, the rest scratched.
  Scene(w).FScores[0].fill(0);
  Scene(w).FScores[0][catChance] = 16;
  Scene(w).FScores[1].fill(0);
  Scene(w).FScores[1][catChance] = kEmpty;
  Scene(w).FTurnNumber = 26;
  Scene(w).FCurrentPlayer = 1;
  Scene(w).FFinishedCount = 1;
  ASSERT_TRUE(events.WaitForAnnouncements(1));
  Settle({6, 6, 5, 4, 1}, 3);
  OnModal([](QDialog* d) { d->reject(); });  // the high-scores window, closed
  events.Clear();
  w->edtChanceClick();
  ASSERT_TRUE(events.WaitForAnnouncements(1));
  EXPECT_EQ(events.Announcements().last().toStdString(), "Bob: Chance 22, total 22. Game over. Bob wins, 22 to 16.");
}

// After the first player's last entry, the high-scores window comes between
// the box and the next turn: the turn is said again once it has closed, of
// the player who plays it.
TEST_F(GameSpeech, AfterThePlayerOnesLastTurnBobsTurnIsSaidOnceTheScoresHaveClosed) {
  StartGame(QStringLiteral("Ann"), QStringLiteral("Bob"));
  ASSERT_TRUE(events.WaitForAnnouncements(1));
  Scene(w).FScores[0].fill(0);
  Scene(w).FScores[0][catChance] = kEmpty;
  Scene(w).FScores[1].fill(0);
  Scene(w).FScores[1][catChance] = kEmpty;
  Scene(w).FTurnNumber = 25;
  Settle({6, 6, 5, 4, 1}, 3);
  dialogs.Expect(Kind::Custom, "Player 2 - Bob's Turn");
  OnModal([](QDialog* d) { d->reject(); });
  events.Clear();
  w->edtChanceClick();
  EXPECT_EQ(dialogs.Shown().back().spoken, "Ann: Chance 22, total 22. Bob's turn, 13 of 13. Ann leads by 22.");
  ASSERT_TRUE(events.WaitForAnnouncements(2));
  EXPECT_EQ(events.Announcements().join(" ").toStdString(), "Ann's final total: 22. Bob's turn, 13 of 13.");
}

TEST_F(GameSpeech, ThePlayerWhoseTurnItIsIsAnnouncedWithTheirSheet) {
  StartGame(QStringLiteral("Ann"), QStringLiteral("Bob"));
  Settle({2, 2, 3, 5, 6}, 3);
  dialogs.Expect(Kind::Custom, "Player 2 - Bob's Turn");
  events.Clear();
  w->edtChanceClick();

  EXPECT_EQ(Name(Ui(w).lblPlayerName), "Player 2 - Bob");
  EXPECT_GE(events.Count(Ui(w).lblPlayerName, QAccessible::NameChanged), 1);
  EXPECT_EQ(Name(Ui(w).lblOtherPlayer), "Player 1\nAnn - 18");
  EXPECT_GE(events.Count(Ui(w).lblOtherPlayer, QAccessible::NameChanged), 1);
  // Bob's own sheet is the one read out now.
  EXPECT_EQ(Name(Ui(w).edtChance), "Chance: open");
  EXPECT_EQ(Name(Ui(w).edtGrandTotal), "Grand total: none");
}

TEST_F(GameSpeech, TheEndOfTheGameIsAnnounced) {
  StartGame(QStringLiteral("Ann"));
  // The first turn's message is worded as the turn begins: heard before the scene jumps to the end.
  ASSERT_TRUE(events.WaitForAnnouncements(1));
  Scene(w).FTurnNumber = 13;
  Scene(w).FScores[0].fill(0);
  Scene(w).FScores[0][catChance] = kEmpty;
  Settle({1, 2, 3, 4, 6}, 3);
  Scene(w).FHints[catChance] = kEmpty;
  dialogs.Expect(Kind::Confirmation, "Enter 0 for your Chance?", Answer::Yes);
  dialogs.Expect(Kind::Question, "Would you like to play again?", Answer::No);
  events.Clear();
  w->edtChanceClick();

  EXPECT_EQ(Name(Ui(w).lblRoll), "Game Over");
  EXPECT_EQ(Description(Ui(w).imgDiceRoll), "Game over");
  EXPECT_EQ(events.Count(Ui(w).imgDiceRoll, QAccessible::DescriptionChanged), 1);
  EXPECT_EQ(Name(Ui(w).edtChance), "Chance: 0, scratched");
  // Also without a place in the top ten, the final total is said.
  ASSERT_TRUE(events.WaitForAnnouncements(1));
  EXPECT_EQ(events.Announcements().last(), "Chance: 0, scratched. Grand total 0. Game over. Ann's final total: 0.");
}

}  // namespace

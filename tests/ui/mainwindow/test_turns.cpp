#include <sqlite3.h>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "registry/Registry.h"
#include "store/Bootstrap.h"

#include "test_game_fixture.h"

namespace {
class Turns : public GameTest {
 protected:
  // Player `player` is about to make the game's turn `turn`, with every other
  // category of the sheet scratched, so that the last open one is Chance.
  void OneEntryLeft(int turn, int player) {
    Scene(w).FTurnNumber = turn;
    Scene(w).FCurrentPlayer = player;
    Scene(w).FScores[player].fill(0);
    Scene(w).FScores[player][catChance] = kEmpty;
    if (!w->PlayerName(1).isEmpty() && turn == Game(w).MaxTurns()) Scene(w).FFinishedCount = 1;
  }
  // Dice are never worth nothing in Chance, but a total of 0 is possible: the
  // last cell is scratched. Expect what follows the scratch, then click.
  void ArrangeChanceScratch() {
    Settle({1, 2, 3, 4, 6}, 3);
    Scene(w).FHints[catChance] = kEmpty;
    dialogs.Expect(Kind::Confirmation, "Enter 0 for your Chance?", Answer::Yes);
  }
};

struct NameCase {
  const char* what;
  QString typed1, typed2;
  QString player1, player2;
  int maxTurns;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

class NewGameNames : public Turns, public ::testing::WithParamInterface<NameCase> {};

// A caption as the game wrote it: a name too long for its place is shortened
// on screen, and the whole caption is then the label's tooltip.
QString WholeCaption(const QLabel* label) { return label->toolTip().isEmpty() ? label->text() : label->toolTip(); }

TEST_P(NewGameNames, AreTrimmedCutAndDecideTheKindOfGame) {
  const NameCase& c = GetParam();
  StartGame(c.typed1, c.typed2);
  EXPECT_EQ(w->PlayerName(0), c.player1);
  EXPECT_EQ(w->PlayerName(1), c.player2);
  EXPECT_EQ(Game(w).MaxTurns(), c.maxTurns);
  EXPECT_EQ(Ui(w).pnlOtherPlayer->isHidden(), c.player2.isEmpty());
  EXPECT_EQ(WholeCaption(Ui(w).lblPlayerName), "Player 1 - " + c.player1);
  // Also in a solo game, where its panel is out of sight.
  EXPECT_EQ(WholeCaption(Ui(w).lblOtherPlayer), "Player 2\n" + c.player2 + " - 0");
}

const QString kThirty = QStringLiteral("abcdefghijklmnopqrstuvwxyz1234");
const QString kSmile = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units

INSTANTIATE_TEST_SUITE_P(
    Cases, NewGameNames,
    ::testing::Values(NameCase{"solo, blanks trimmed", "  Ann\t ", "", "Ann", "", 13},
                      NameCase{"a blank second name is a solo game", "Ann", "   ", "Ann", "", 13},
                      NameCase{"empty first name", "", "Bob", "Player 1", "Bob", 26},
                      NameCase{"blank first name", " \t", "", "Player 1", "", 13},
                      NameCase{"cut to 30 after trimming", "  " + kThirty + "XYZ", kThirty, kThirty, kThirty, 26},
                      NameCase{"a cut never splits a character", kThirty.left(29) + kSmile, "", kThirty.left(29), "",
                               13},
                      NameCase{"placeholders in names are plain text", "%1 %2 %3", "%1x%2y", "%1 %2 %3", "%1x%2y", 26},
                      NameCase{"a whole character at the end stays", kThirty.left(28) + kSmile, "",
                               kThirty.left(28) + kSmile, "", 13}));

TEST_F(Turns, NewGameResetsEverythingTheLastGameLeft) {
  StartGame(QStringLiteral("Ann"), QStringLiteral("Bob"));
  Scene(w).FScores[0][catOnes] = 3;
  Scene(w).FScores[1][catChance] = 20;
  Scene(w).FCurrentPlayer = 1;
  Scene(w).FTurnNumber = 27;
  Scene(w).FFinishedCount = 2;
  Scene(w).FGameOver = true;
  Scene(w).FRolling = true;
  Ui(w).tmrDice3->start();
  const int serial = Game(w).GameSerial();

  StartGame(QStringLiteral("Cid"));
  EXPECT_EQ(Game(w).GameSerial(), serial + 1);
  EXPECT_EQ(Game(w).CurrentPlayer(), 0);
  EXPECT_EQ(Game(w).TurnNumber(), 1);
  EXPECT_EQ(Game(w).FinishedCount(), 0);
  EXPECT_FALSE(Game(w).GameOver());
  EXPECT_FALSE(Game(w).Rolling());
  EXPECT_FALSE(Ui(w).tmrDice3->isActive());
  for (const TScoreColumn& column : Game(w).Scores())
    for (int entry : column) EXPECT_EQ(entry, kEmpty);
  for (TEdit* cell : Ui(w).FCells) EXPECT_EQ(cell->text(), QString());
  EXPECT_TRUE(Ui(w).pnlOtherPlayer->isHidden());
  EXPECT_EQ(Ui(w).lblRoll->text(), "Roll Dice");
  EXPECT_FALSE(Ui(w).imgDiceRoll->isHidden());
  for (int i = 1; i <= 5; ++i) {
    EXPECT_TRUE(Ui(w).FDiceImages[i]->isHidden());
    EXPECT_FALSE(Ui(w).FHoldButtons[i]->isEnabled()) << "nothing can be held before the first roll";
    EXPECT_FALSE(Ui(w).FHoldButtons[i]->Down());
  }
}

TEST_F(Turns, ADialogClosedWithoutStartKeepsTheLastNames) {
  // The run's first game: nobody named, so a solo game of "Player 1".
  OnModal([](QDialog* d) { d->reject(); });
  w->NewGame();
  EXPECT_EQ(w->PlayerName(0), "Player 1");
  EXPECT_EQ(Game(w).MaxTurns(), 13);

  StartGame(QStringLiteral("Ann"), QStringLiteral("Bob"));
  OnModal([](QDialog* d) { d->reject(); });
  w->NewGame();
  EXPECT_EQ(w->PlayerName(0), "Ann");
  EXPECT_EQ(w->PlayerName(1), "Bob");
  EXPECT_EQ(Game(w).MaxTurns(), 26);
}

TEST_F(Turns, NewGameButtonAsksOnlyWhileAGameIsInProgress) {
  StartGame(QStringLiteral("Ann"));
  Settle({1, 2, 3, 4, 6}, 1);
  const int serial = Game(w).GameSerial();

  dialogs.Expect(Kind::Confirmation, "Do you really want to quit the current game?", Answer::No);
  w->btnNewClick();
  EXPECT_EQ(Game(w).GameSerial(), serial);
  EXPECT_EQ(Game(w).RollsTaken(), 1);
  EXPECT_EQ(Ui(w).edtChance->text(), "16") << "the turn goes on as it was";

  dialogs.Expect(Kind::Confirmation, "Do you really want to quit the current game?", Answer::Yes);
  ExpectNewGameDialog(QStringLiteral("Ann"), QString());
  w->btnNewClick();
  EXPECT_EQ(Game(w).GameSerial(), serial + 1);
  EXPECT_EQ(Game(w).RollsTaken(), 0);

  // Over: no question.
  Scene(w).FTurnNumber = 14;
  Scene(w).FGameOver = true;
  ExpectNewGameDialog(QStringLiteral("Ann"), QString());
  w->btnNewClick();
  EXPECT_EQ(Game(w).GameSerial(), serial + 2);
  EXPECT_FALSE(Game(w).GameOver());
}

TEST_F(Turns, NoPlaceInTheTopTenAsksPlayAgain_NoClosesTheWindow) {
  StartGame(QStringLiteral("Ann"));
  OneEntryLeft(13, 0);
  ArrangeChanceScratch();
  dialogs.Expect(Kind::Question, "Would you like to play again?", Answer::No);
  w->edtChanceClick();
  EXPECT_EQ(dialogs.Shown().back().caption, "Play again?");
  EXPECT_EQ(Ui(w).lblRoll->text(), "Game Over");
  EXPECT_FALSE(w->isVisible());
}

TEST_F(Turns, TwoPlayersWithoutPlacesContinueSilentlyAndPlayAgainStartsWithPlayerOne) {
  StartGame(QStringLiteral("Ann"), QStringLiteral("Bob"));
  Scene(w).FScores[1].fill(0);
  Scene(w).FScores[1][catChance] = kEmpty;
  OneEntryLeft(25, 0);

  // Player 1 finishes without a place: no window and no question, only the turn's announcement.
  ArrangeChanceScratch();
  dialogs.Expect(Kind::Custom, "Player 2 - Bob's Turn");
  w->edtChanceClick();
  EXPECT_EQ(Game(w).FinishedCount(), 1);
  EXPECT_EQ(Game(w).CurrentPlayer(), 1);
  EXPECT_EQ(Ui(w).lblPlayerName->text(), "Player 2 - Bob");
  EXPECT_FALSE(Game(w).GameOver());

  ArrangeChanceScratch();
  dialogs.Expect(Kind::Question, "Would you like to play again?", Answer::Yes);
  ExpectNewGameDialog(QStringLiteral("Ann"), QStringLiteral("Bob"));
  w->edtChanceClick();
  LetTheClickReturn();
  EXPECT_EQ(Game(w).CurrentPlayer(), 0);
  EXPECT_EQ(Ui(w).lblPlayerName->text(), "Player 1 - Ann");
  EXPECT_EQ(Game(w).TurnNumber(), 1);
  EXPECT_TRUE(w->isVisible());
}

// "%1" in a name is the player's text, in every place a name is shown.
TEST_F(Turns, NamesWithPlaceholdersShowAsTyped) {
  const QString ann = QStringLiteral("%1 %2 %3"), bob = QStringLiteral("%1x%2y");
  StartGame(ann, bob);
  EXPECT_EQ(Ui(w).lblPlayerName->text(), "Player 1 - " + ann);
  EXPECT_EQ(Ui(w).lblOtherPlayer->text(), "Player 2\n" + bob + " - 0");
  OneEntryLeft(25, 0);
  Settle({1, 2, 3, 4, 6}, 3);
  OnModal([&](QDialog* d) {
    auto* scores = qobject_cast<TfrmHighScores*>(d);
    ASSERT_NE(scores, nullptr);
    QStringList texts;
    for (const QLabel* label : scores->findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains(ann + "'s Score 16")) << texts.join(" | ").toStdString();
    EXPECT_EQ(scores->FindRowLabel(QStringLiteral("lblHSName"), 1)->text(), ann);
    d->reject();
  });
  dialogs.Expect(Kind::Custom, "Player 2 - " + bob + "'s Turn");
  w->edtChanceClick();
  EXPECT_EQ(Ui(w).lblPlayerName->text(), "Player 2 - " + bob);
  EXPECT_EQ(Ui(w).lblOtherPlayer->text(), "Player 1\n" + ann + " - 16");
}

// Another copy of the game holds the store for longer than SQLite waits by
// itself: the finished game waits with its event loop running (the timer
// below could not fire otherwise) and is saved once the store is free.
TEST_F(Turns, AFinishedGameWaitsForABusyStoreAndIsSaved) {
  EnsureStoreDefaults();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(registry::RegistryFilePath()).constData(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  bool released = false;
  QTimer::singleShot(2500, [&] {
    const QCursor* cursor = QApplication::overrideCursor();
    EXPECT_TRUE(cursor && cursor->shape() == Qt::WaitCursor) << "the player is shown that the game waits";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    released = true;
  });
  StartGame(QStringLiteral("Ann"));
  OneEntryLeft(13, 0);
  Settle({1, 2, 3, 4, 6}, 3);
  OnModal([&](QDialog* d) {
    EXPECT_TRUE(released);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait is over";
    auto* scores = qobject_cast<TfrmHighScores*>(d);
    ASSERT_NE(scores, nullptr);
    EXPECT_EQ(scores->NewTopScorePlace, 1);
    d->reject();
  });
  w->edtChanceClick();
  EXPECT_TRUE(released);
  EXPECT_EQ(PendingModalHandlers(), 0);
  sqlite3_close(other);
}

TEST_F(Turns, AGameEndsAfterItsTurnsEvenWithACategoryLeftOpen) {
  StartGame(QStringLiteral("Ann"));
  // Twelve turns played, two of them spent on further five of a kinds.
  Scene(w).FTurnNumber = 13;
  Scene(w).FScores[0] = {3, 6, 9, 12, 15, 18, 20, 22, kEmpty, kEmpty, 40, 150, 21};
  ExpectCelebration();
  OnModal([](QDialog* d) { d->reject(); });  // the high-scores window, closed
  Settle({5, 5, 5, 5, 5}, 1);
  EXPECT_EQ(Game(w).Scores()[0][catQuintaro], 250);
  EXPECT_TRUE(Game(w).GameOver());
  EXPECT_EQ(Game(w).Scores()[0][catFullHouse], kEmpty);
  EXPECT_EQ(Ui(w).edtFullHouse->text(), QString());
  EXPECT_EQ(Ui(w).edtGrandTotal->text(), QString::number(w->GrandTotal(0)));
  EXPECT_FALSE(w->isVisible());
}

}  // namespace

/*
 * Plays whole games through the main window, with scripted dice for the full sheets and real rolls
 * for one turn, then checks the labels, the stored top ten and the sounds. The scripted games walk
 * a table of dice and cell handlers and pass each row to PlayTurn. Boxes and windows that a turn
 * will open are queued before it is played, because they come up while the turn is still running.
 * Counters raised inside the window handlers prove afterwards that those handlers ran.
 */
#include <QPushButton>
#include <QTimer>

#include "registry/Registry.h"
#include "rules/Scoring.h"
#include "store/Layout.h"
#include "test_game_fixture.h"

namespace {
struct Turn {
  TDice dice;
  CellClick click;  // none: a five of a kind enters itself
};

// Thirteen turns that fill every category; the upper section makes 63, so
// the bonus counts: 98 + 27 + 25 + 25 + 30 + 40 + 50 + 19 = 314.
const std::vector<Turn> kFullSheet = {
    {{6, 6, 6, 5, 4}, &TfrmMain::edtThreeofKindClick},    // 27
    {{1, 1, 1, 2, 3}, &TfrmMain::edtOneClick},            // 3
    {{3, 3, 2, 2, 2}, &TfrmMain::edtFullHouseClick},      // 25
    {{2, 2, 2, 3, 4}, &TfrmMain::edtTwoClick},            // 6
    {{1, 2, 3, 4, 6}, &TfrmMain::edtSmallStraightClick},  // 30
    {{3, 3, 3, 1, 2}, &TfrmMain::edtThreeClick},          // 9
    {{2, 3, 4, 5, 6}, &TfrmMain::edtLargeStraightClick},  // 40
    {{4, 4, 4, 1, 2}, &TfrmMain::edtFourClick},           // 12
    {{6, 6, 6, 6, 1}, &TfrmMain::edtFourofKindClick},     // 25
    {{5, 5, 5, 1, 2}, &TfrmMain::edtFiveClick},           // 15
    {{6, 5, 4, 3, 1}, &TfrmMain::edtChanceClick},         // 19
    {{6, 6, 6, 1, 2}, &TfrmMain::edtSixClick},            // 18
    {{4, 4, 4, 4, 4}, nullptr},                           // 50
};
// Kept as a literal, so the window's own sum is checked against a number worked out by hand.
constexpr int kFullSheetTotal = 314;

struct StoredRow {
  QString name;
  int score;
};
// Reads the top ten back from the store itself, not from the window. A missing key gives the score
// -1, which no real entry has, so a failed open cannot pass for an empty row. A row with an empty
// name gives 0 without its value being read.
StoredRow ReadRow(int row) {
  registry::TRegistry reg(registry::KEY_READ);
  if (!reg.OpenKeyReadOnly(kHighScoresKey)) return {QStringLiteral("<no key>"), -1};
  const QString name = reg.ReadString(HSName(row));
  return {name, name.isEmpty() ? 0 : reg.ReadInteger(HSValue(row))};
}

// The title is found by type and position, as the empty name matches any label. The search stops
// at direct children, so labels nested deeper in the panel are not picked up. The result is null
// if there is none, and callers use it unchecked.
QLabel* TitleOf(const TfrmHighScores* scores) {
  return scores->pnlPlayerScore->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

class WholeGame : public GameTest {};

TEST_F(WholeGame, SoloGameRunsThirteenTurnsToGameOverAndOneTopTenEntry) {
  StartGame(QStringLiteral("Ann"));
  EXPECT_TRUE(Ui(w).pnlOtherPlayer->isHidden());
  EXPECT_EQ(Game(w).MaxTurns(), 13);

  int windows = 0;
  for (std::size_t t = 0; t < kFullSheet.size(); ++t) {
    const bool last = t + 1 == kFullSheet.size();
    // Has to be queued ahead of the score window below: the five of a kind is the last row, so one
    // PlayTurn brings up both.
    if (!kFullSheet[t].click) ExpectCelebration();
    if (last) {
      OnModal([&](QDialog* d) {
        ++windows;
        auto* scores = qobject_cast<TfrmHighScores*>(d);
        ASSERT_NE(scores, nullptr) << d->metaObject()->className();
        EXPECT_EQ(scores->NewTopScorePlace, 1);
        EXPECT_EQ(TitleOf(scores)->text(), "Ann's Score 314");
        EXPECT_FALSE(scores->btnNewGame->isHidden());
        EXPECT_FALSE(scores->btnClose->isHidden());
        EXPECT_EQ(scores->width(), 519);
        EXPECT_FALSE(scores->GameInProgress);
        // The game is over when its last entry reaches the table.
        EXPECT_EQ(Ui(w).lblRoll->text(), "Game Over");
        EXPECT_TRUE(Ui(w).imgDiceRoll->isHidden());
        d->reject();  // the close box: the player leaves
      });
    }
    PlayTurn(kFullSheet[t].dice, kFullSheet[t].click);
    if (!last) {
      // t counts from 0 and turns from 1, and the entry has already moved the game on: after the
      // row at t = 0 the turn number is 2.
      EXPECT_EQ(Game(w).TurnNumber(), static_cast<int>(t) + 2);
      EXPECT_EQ(Ui(w).lblRoll->text(), "Roll Dice") << "turn " << t + 1;
      EXPECT_FALSE(Ui(w).imgDiceRoll->isHidden());
      EXPECT_FALSE(Game(w).GameOver());
      EXPECT_TRUE(w->isVisible());
    }
  }

  // Without this count, a score window that never opened would leave the checks in its handler
  // silently unrun.
  EXPECT_EQ(windows, 1);
  EXPECT_TRUE(Game(w).GameOver());
  EXPECT_EQ(Game(w).FinishedCount(), 1);
  EXPECT_EQ(w->GrandTotal(0), kFullSheetTotal);
  EXPECT_EQ(Ui(w).edtGrandTotal->text(), QString::number(kFullSheetTotal));
  EXPECT_EQ(Ui(w).edtUBonus->text(), "35");
  EXPECT_EQ(ReadRow(1).name, "Ann");
  EXPECT_EQ(ReadRow(1).score, kFullSheetTotal);
  EXPECT_EQ(ReadRow(2).name, QString());
  EXPECT_FALSE(w->isVisible()) << "leaving after the game closes the main window";
  // Every click entered a value after three rolls, so each was heard.
  EXPECT_EQ(SelectSounds(), 12);
  // Only the window and the celebration: not one question in a plain game.
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(WholeGame, TwoPlayersAlternateForTwentySixTurnsWithEveryAnnouncement) {
  // The name carries markup on purpose: the labels must show the tags as typed, which is why their
  // text format is checked as well as their text.
  const QString ann = QStringLiteral("<b>Ann</b>");
  StartGame(ann, QStringLiteral("Bob"));
  EXPECT_FALSE(Ui(w).pnlOtherPlayer->isHidden());
  EXPECT_EQ(Game(w).MaxTurns(), 26);
  EXPECT_EQ(Ui(w).lblPlayerName->text(), "Player 1 - <b>Ann</b>");
  EXPECT_EQ(Ui(w).lblPlayerName->textFormat(), Qt::PlainText);
  EXPECT_EQ(Ui(w).lblOtherPlayer->text(), "Player 2\nBob - 0");
  EXPECT_EQ(Ui(w).lblOtherPlayer->textFormat(), Qt::PlainText);

  // Bob plays the same sheet, except that he scratches Ones and so misses the bonus.
  std::vector<Turn> bob = kFullSheet;
  // These dice hold no one, so the entry is worth 0 and the window asks before taking it.
  bob[1] = {{2, 3, 4, 5, 5}, &TfrmMain::edtOneClick};
  // The upper section drops from 63 to 60, below what the bonus needs, so both the 3 and the 35
  // go: 314 - 3 - 35 = 276.
  const int bobTotal = kFullSheetTotal - 3 - 35;

  const QPoint offset(454 + 20, 55 + 121);  // pnlDice's left + 20, its top + 364 / 3
  int scoreWindows = 0;
  for (int t = 1; t <= 26; ++t) {
    // Odd turns are Ann's and even ones Bob's, and each pair shares a row of the sheet. Turn 4
    // gives player 1 and row 3 / 2 = 1, Bob's scratched Ones; turns 25 and 26 both give row 12,
    // the five of a kind.
    const int player = (t - 1) % 2;
    const Turn& turn = (player == 0 ? kFullSheet : bob)[(t - 1) / 2];
    ASSERT_EQ(Game(w).CurrentPlayer(), player) << "turn " << t;
    ASSERT_EQ(Ui(w).lblPlayerName->text(), player == 0 ? "Player 1 - <b>Ann</b>" : "Player 2 - Bob");

    if (!turn.click) ExpectCelebration();
    if (player == 1 && turn.click == &TfrmMain::edtOneClick)
      dialogs.Expect(Kind::Confirmation, "Enter 0 for your Ones?", Answer::Yes);
    // The box names the player who is next, so it is the opposite of the one playing. Turn 26 has
    // no successor and gets none.
    if (t < 26) dialogs.Expect(Kind::Custom, player == 0 ? "Player 2 - Bob's Turn" : "Player 1 - <b>Ann</b>'s Turn");
    // Ann fills her sheet one turn before the game ends. Her score window therefore offers no new
    // game and is narrower than the one that closes the game.
    if (t == 25) {
      OnModal([&](QDialog* d) {
        ++scoreWindows;
        auto* scores = qobject_cast<TfrmHighScores*>(d);
        ASSERT_NE(scores, nullptr);
        EXPECT_EQ(scores->NewTopScorePlace, 1);
        EXPECT_EQ(TitleOf(scores)->text(), QStringLiteral("<b>Ann</b>'s Score %1").arg(kFullSheetTotal));
        EXPECT_EQ(TitleOf(scores)->textFormat(), Qt::PlainText);
        EXPECT_TRUE(scores->btnNewGame->isHidden());
        EXPECT_FALSE(scores->btnClose->isHidden());
        EXPECT_EQ(scores->frameGeometry().width(), 425) << "frame edge to frame edge";
        EXPECT_FALSE(Game(w).GameOver());
        d->reject();
      });
    }
    // Two windows follow one another here, so two handlers are queued in that order: Bob's score
    // window, which asks for a new game, then the dialog that names its players.
    if (t == 26) {
      OnModal([&](QDialog* d) {
        ++scoreWindows;
        auto* scores = qobject_cast<TfrmHighScores*>(d);
        ASSERT_NE(scores, nullptr);
        EXPECT_EQ(scores->NewTopScorePlace, 2);
        EXPECT_EQ(TitleOf(scores)->text(), QStringLiteral("Bob's Score %1").arg(bobTotal));
        EXPECT_FALSE(scores->btnNewGame->isHidden());
        EXPECT_EQ(scores->width(), 519);
        EXPECT_TRUE(Game(w).GameOver());
        scores->StartNewGame = true;  // "New Game"
        d->accept();
      });
      OnModal([&](QDialog* d) {
        // Both final totals on screen before the next game: Bob's on his
        // sheet, Ann's in the side panel.
        EXPECT_EQ(Ui(w).edtGrandTotal->text(), QString::number(bobTotal));
        EXPECT_EQ(Ui(w).lblOtherPlayer->text(), QStringLiteral("Player 1\n<b>Ann</b> - %1").arg(kFullSheetTotal));
        auto* dialog = qobject_cast<TfrmNew*>(d);
        ASSERT_NE(dialog, nullptr);
        dialog->Player1 = ann;
        dialog->Player2 = QStringLiteral("Bob");
        d->accept();
      });
    }

    // Both values are taken before the turn, since turn 26 ends this game and starts the next one.
    // The serial must then have risen by exactly one.
    const int serial = Game(w).GameSerial();
    const std::size_t boxesBefore = dialogs.Shown().size();
    PlayTurn(turn.dice, turn.click);
    if (t == 26) LetTheClickReturn();
    ASSERT_EQ(dialogs.Pending(), 0) << "turn " << t;

    if (t < 26) {
      const widgets::TBoxRequest& box = dialogs.Shown().back();
      ASSERT_TRUE(box.position.has_value());
      EXPECT_EQ(*box.position, w->frameGeometry().topLeft() + offset);
      // The side panel now shows the player who has just scored.
      EXPECT_EQ(Ui(w).lblOtherPlayer->text(), Shown(w->PlayerSummary(player))) << "turn " << t;
    } else {
      EXPECT_EQ(dialogs.Shown().size(), boxesBefore) << "no announcement after the last turn";
      EXPECT_EQ(Game(w).GameSerial(), serial + 1);
    }
  }

  EXPECT_EQ(scoreWindows, 2);
  EXPECT_EQ(ReadRow(1).name, ann);
  EXPECT_EQ(ReadRow(2).name, "Bob");
  EXPECT_EQ(ReadRow(2).score, bobTotal);

  // The finished game's flow does not hand the new game's dice to player 2.
  EXPECT_EQ(Game(w).CurrentPlayer(), 0);
  EXPECT_EQ(Ui(w).lblPlayerName->text(), "Player 1 - <b>Ann</b>");
  EXPECT_EQ(Game(w).TurnNumber(), 1);
  EXPECT_FALSE(Game(w).GameOver());
  EXPECT_EQ(Ui(w).edtGrandTotal->text(), QString());
  EXPECT_TRUE(w->isVisible());
}

TEST_F(WholeGame, RealRollsSettleIntoHintsAndTheThirdLeavesOnlyTheEntry) {
  StartGame(QStringLiteral("Ann"));
  // A cell filled beforehand shows that hints go only into open cells: the 18 must survive every
  // roll.
  Scene(w).FScores[0][catSixes] = 18;
  auto rollAndSettle = [&] {
    w->imgDiceRollClick();
    ASSERT_TRUE(Game(w).Rolling());
    // The tumbling is driven by hand instead of waiting for the timers. Dice whose timer is not
    // running are skipped, and the loop ends once the game reports that nothing is rolling.
    while (Game(w).Rolling())
      for (int i = 1; i <= 5; ++i)
        if (Ui(w).FDiceTimers[i]->isActive()) w->TumbleTick(i);
  };
  auto expectHintsOfTheDice = [&] {
    for (int c = 0; c < kCategoryCount; ++c) {
      if (c == catSixes) continue;
      // Open cells show what the dice would score, and a score of 0 leaves the cell blank. With 1,
      // 1, 2, 3, 4, Ones reads 2 and Fives is empty. Quintaro is expected blank, as a five of a
      // kind enters itself.
      const int score = c == catQuintaro ? 0 : ScoreDice(static_cast<std::uint8_t>(c), Game(w).Dice());
      EXPECT_EQ(Ui(w).FCells[c]->text(), score > 0 ? QString::number(score) : QString()) << c;
    }
    EXPECT_EQ(Ui(w).edtSix->text(), "18");
  };

  rollAndSettle();
  EXPECT_EQ(Ui(w).lblRoll->text(), "Roll 1");
  expectHintsOfTheDice();

  w->imgDice2Click();  // hold the second die
  // Dice() counts from 0 while the window's dice count from 1, so index 1 is the die just held.
  // Its face must outlast the next two rolls.
  const int held = Game(w).Dice()[1];
  rollAndSettle();
  rollAndSettle();
  EXPECT_EQ(Game(w).Dice()[1], held);
  EXPECT_EQ(Ui(w).lblRoll->text(), "Roll 3");
  EXPECT_TRUE(Ui(w).imgDiceRoll->isHidden());
  expectHintsOfTheDice();

  // Summed before the click, because the entry moves the game on to the next turn.
  int sum = 0;
  for (int face : Game(w).Dice()) sum += face;
  w->edtChanceClick();
  EXPECT_EQ(Game(w).Scores()[0][catChance], sum);
  EXPECT_EQ(Game(w).TurnNumber(), 2);
  EXPECT_EQ(Ui(w).lblRoll->text(), "Roll Dice");
  EXPECT_FALSE(Ui(w).imgDiceRoll->isHidden());
  EXPECT_TRUE(Ui(w).FDiceImages[2]->isHidden());
  EXPECT_FALSE(Ui(w).FHoldButtons[2]->Down()) << "holds are released for the next turn";
  EXPECT_TRUE(sounds.Files().back().endsWith("Select.wav"));
}

}  // namespace

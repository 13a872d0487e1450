// The computer's turns through the real window: its steps, what it leaves
// on screen and in the store, and what the player can do meanwhile.
#include <QPushButton>
#include <atomic>
#include <cstdlib>
#include <new>

#include "registry/Registry.h"
#include "store/HighScoreTable.h"
#include "strategy/Table.h"
#include "test_game_fixture.h"
#include "ui/StrategyTable.h"
#include "ui/mainwindow/Computer.h"

namespace {

// The sheets below come to Ones and Chance at most: the table of that end of a game.
constexpr auto kEndOfAGame = strategy::kAllUsed & ~(1u << catChance | 1u << catOnes);

class ComputerTurns : public GameTest {
 protected:
  static void SetUpTestSuite() {
    auto table = std::make_shared<strategy::TTable>();
    table->Build(kEndOfAGame);
    table_ = table;
  }
  static void TearDownTestSuite() { table_.reset(); }
  void TearDown() override {
    GameTest::TearDown();
    strategytable::UseTable(nullptr);  // the small table is these cases' alone
  }

  void SetUp() override {
    GameTest::SetUp();
    strategytable::UseTable(table_);
    StartGame(QStringLiteral("Ann"), QStringLiteral("Computer"), QStringLiteral("optimal"));
    ASSERT_NE(TfrmMainProbe::Computer(*w), nullptr);
    // No pause between its steps; the dice still tumble on their own timers.
    TfrmMainProbe::Computer(*w)->Pace = 0;
  }

  // Turn `turn` of the game, with every cell of both sheets scratched but Chance.
  void ChanceLeft(int turn) {
    for (int p = 0; p < 2; ++p) {
      Scene(w).FScores[p].fill(0);
      Scene(w).FScores[p][catChance] = kEmpty;
    }
    Scene(w).FTurnNumber = turn;
    Scene(w).FCurrentPlayer = 0;
  }

  bool ComputerPlays() { return TfrmMainProbe::ComputerPlays(*w); }

  static std::shared_ptr<const strategy::TTable> table_;
};
std::shared_ptr<const strategy::TTable> ComputerTurns::table_;

TEST_F(ComputerTurns, TheLastTurnIsPlayedWithoutABoxAndOnlyThePlayerEntersTheTopTen) {
  ChanceLeft(25);
  // Ann's last entry: her place in the top ten is shown, and closed.
  OnModal([](QDialog* d) {
    EXPECT_NE(qobject_cast<TfrmHighScores*>(d), nullptr) << d->metaObject()->className();
    d->reject();
  });
  Settle({6, 6, 6, 6, 5}, 3);
  sounds.played.clear();
  w->edtChanceClick();
  ASSERT_TRUE(ComputerPlays());

  // The player's keys and clicks find the dice and the sheet refused.
  EXPECT_FALSE(Ui(w).imgDiceRoll->isEnabled());
  QTest::keyClick(w.get(), Qt::Key_R);
  QTest::keyClick(w.get(), Qt::Key_S);
  w->edtChanceClick();
  EXPECT_EQ(Game(w).RollsTaken(), 0);
  EXPECT_EQ(Game(w).Scores()[1][catChance], kEmpty);

  dialogs.Expect(Kind::Question, "Would you like to play again?", Answer::No);
  // Its first roll lies on the table, under its name, the player's keys still refused.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Game(w).RollsTaken() >= 1 && !Game(w).Rolling(); }, 30000));
  EXPECT_FALSE(Ui(w).imgDiceRoll->isEnabled());
  EXPECT_FALSE(Ui(w).FDiceImages[1]->isEnabled());
  if (const char* dir = std::getenv("QUINTARO_RENDER_DIR"))
    w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/main-window-computer.png"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Game(w).GameOver(); }, 30000));
  EXPECT_GE(Game(w).Scores()[1][catChance], 5);
  // The one box of the computer's turn is the game's end; no turn box
  // named the computer, and none asked to enter or finish.
  ASSERT_EQ(dialogs.Shown().size(), 1u) << dialogs.ShownTexts().front().toStdString();
  bool rattled = false;
  for (const QString& f : sounds.Files()) rattled = rattled || f.contains(QStringLiteral("DiceRattle"));
  EXPECT_TRUE(rattled) << "the computer's dice rattle as the player's do";

  registry::TRegistry registry(registry::KEY_READ);
  ASSERT_TRUE(registry.OpenKeyReadOnly(kHighScoresKey));
  const THighScoreTable top = ReadHighScoreTable(registry);
  EXPECT_EQ(top.At(1).Name, "Ann");
  EXPECT_EQ(top.At(1).Score, 29);
  EXPECT_TRUE(top.At(2).Name.isEmpty()) << top.At(2).Name.toStdString();
}

TEST_F(ComputerTurns, TheTurnComesBackToThePlayerAsAnyTurnChangeAndANewGameStopsTheComputer) {
  ChanceLeft(23);
  // Two turns to go for each.
  Scene(w).FScores[0][catOnes] = kEmpty;
  Scene(w).FScores[1][catOnes] = kEmpty;
  Settle({6, 6, 6, 6, 5}, 3);
  w->edtChanceClick();
  ASSERT_TRUE(ComputerPlays());
  // The computer's entry hands the dice back with the game's own turn box.
  dialogs.Expect(Kind::Custom, "Player 1 - Ann's Turn");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ComputerPlays(); }, 30000));
  EXPECT_EQ(Game(w).CurrentPlayer(), 0);
  EXPECT_EQ(Game(w).TurnNumber(), 25);
  EXPECT_TRUE(Ui(w).imgDiceRoll->isEnabled());

  // Ann's last entry starts the computer again; a new game in the middle of
  // its turn stops it there, and the new game is the player's.
  OnModal([](QDialog* d) { d->reject(); });  // her place in the top ten
  Settle({1, 1, 2, 3, 4}, 3);
  w->edtOneClick();
  ASSERT_TRUE(ComputerPlays());
  dialogs.Expect(Kind::Confirmation, "Do you really want to quit the current game?", Answer::Yes);
  ExpectNewGameDialog(QStringLiteral("Ann"), QString());
  w->btnNewClick();
  EXPECT_FALSE(play::TwoPlayers(Game(w)));
  EXPECT_EQ(TfrmMainProbe::Computer(*w), nullptr);
  QTest::qWait(50);
  EXPECT_EQ(Game(w).RollsTaken(), 0) << "nothing of the computer's turn is left running";
}

// A table that could not be had when the game began (no memory for it then)
// is loaded again while the computer waits for it, and its turn then comes.
TEST_F(ComputerTurns, ATableThatCouldNotBeMadeIsLoadedAgainAndTheComputerThenPlays) {
  struct TSourceKept {
    strategytable::TSource source = strategytable::Source();
    ~TSourceKept() { strategytable::SetSource(source); }
  } kept;
  static std::atomic<int> loads;
  loads = 0;
  strategytable::UseTable(nullptr);
  TfrmMainProbe::Computer(*w)->Table.reset();
  strategytable::SetSource([](strategy::TTable& table) {
    if (++loads == 1) throw std::bad_alloc();
    table.Build(kEndOfAGame);
  });
  strategytable::Prepare();
  ASSERT_EQ(strategytable::Wait(), nullptr);

  ChanceLeft(25);
  OnModal([](QDialog* d) { d->reject(); });  // Ann's place in the top ten
  Settle({6, 6, 6, 6, 5}, 3);
  dialogs.Expect(Kind::Question, "Would you like to play again?", Answer::No);
  w->edtChanceClick();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Game(w).GameOver(); }, 30000)) << loads << " loads";
  EXPECT_EQ(loads, 2);
  EXPECT_GE(Game(w).Scores()[1][catChance], 5);
}

}  // namespace

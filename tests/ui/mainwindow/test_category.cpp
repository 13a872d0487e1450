/*
 * Clicks score cells and checks what each click does to the sheet, the turn, the message boxes,
 * the focus and the select sound. A test settles chosen dice at a chosen roll, queues the answers
 * to the boxes it expects and then clicks; the answers must be queued first because the click
 * raises the boxes. Scene writes game state directly to reach a situation without playing up to
 * it, and Game reads the outcome. Most tests play Ann alone, so her scores are at index 0 and each
 * entry moves the turn number on by one.
 */
#include <QPushButton>
#include <functional>

#include "test_game_fixture.h"

namespace {
class Category : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartGame(QStringLiteral("Ann"));
  }
  // A turn that has not ended shows the same turn number and the open cell.
  void ExpectTurnOpen(std::uint8_t c) {
    // The fixed 1 makes this usable only before the first entry of a game.
    EXPECT_EQ(Game(w).TurnNumber(), 1);
    EXPECT_EQ(Game(w).Scores()[0][c], kEmpty);
  }
  // Holds only for the first entry after StartGame, which takes the turn from 1 to 2. Tests that
  // make further entries compare the scores and turn themselves.
  void ExpectEntered(std::uint8_t c, int value) {
    EXPECT_EQ(Game(w).Scores()[0][c], value);
    EXPECT_EQ(Game(w).TurnNumber(), 2);
    EXPECT_EQ(Game(w).RollsTaken(), 0) << "the next turn has begun";
  }
};

// --- refusals -------------------------------------------------------------

struct Refusal {
  const char* what;
  std::function<void(TfrmMain&)> arrange;
};
// GoogleTest finds this by argument type and names the case in its output instead of dumping the
// struct's bytes.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.what; }

class Refused : public Category, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Refused, EveryKindOfCellDoesNothingButParkTheFocus) {
  // These dice give 9 for threes, 19 for chance and 25 for a full house. The large straight and
  // Quintaro cells have no pattern here and would normally raise a question, so an empty dialog
  // list shows that the refusal comes before any question.
  Settle({3, 3, 3, 5, 5}, 1);  // something for every family to take
  GetParam().arrange(*w);
  // Copied after the arrange step, since that step may write scores itself.
  const auto scores = Game(w).Scores();
  const int turn = Game(w).TurnNumber();
  for (CellClick click : {&TfrmMain::edtThreeClick, &TfrmMain::edtChanceClick, &TfrmMain::edtFullHouseClick,
                          &TfrmMain::edtLargeStraightClick, &TfrmMain::edtQuintaroClick}) {
    // The focus is moved back to a cell for every click; otherwise the check below would pass on
    // the focus parked by the previous click.
    Ui(w).edtThree->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), Ui(w).edtThree);
    (w.get()->*click)();
    EXPECT_EQ(QApplication::focusWidget(), Ui(w).Button1);
  }
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_EQ(SelectSounds(), 0);
  EXPECT_EQ(Game(w).Scores(), scores);
  EXPECT_EQ(Game(w).TurnNumber(), turn);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refused,
    ::testing::Values(Refusal{"before the first roll", [](TfrmMain& m) { Scene(&m).FRollsTaken = 0; }},
                      Refusal{"while the dice tumble", [](TfrmMain& m) { Scene(&m).FRolling = true; }},
                      Refusal{"after the game", [](TfrmMain& m) { Scene(&m).FGameOver = true; }},
                      Refusal{"on entered cells", [](TfrmMain& m) {
                                for (std::uint8_t c : {catThrees, catChance, catFullHouse, catLargeStraight})
                                  Scene(&m).FScores[0][c] = 7;
                                // A scratched cell holds 0 and counts as entered, just like one
                                // with points; an open cell holds kEmpty.
                                Scene(&m).FScores[0][catQuintaro] = 0;
                              }}));

// --- counted cells ----------------------------------------------------------

TEST_F(Category, CountedCellBeforeTheThirdRollAsksToFinishEarlyAndEntersWithoutTheSound) {
  // Chance is worth 1+2+3+4+6 = 16. The No leaves the dice and the roll count as they are, so the
  // second click needs no new Settle.
  Settle({1, 2, 3, 4, 6}, 2);
  dialogs.Expect(Kind::Confirmation, "You still have more rolls.\r\rAre you sure you want to finish your turn?",
                 Answer::No);
  w->edtChanceClick();
  ExpectTurnOpen(catChance);
  EXPECT_EQ(Ui(w).edtChance->text(), "16") << "the hints stay";

  dialogs.Expect(Kind::Confirmation, "You still have more rolls.\r\rAre you sure you want to finish your turn?",
                 Answer::Yes);
  Ui(w).edtChance->setFocus();
  w->edtChanceClick();
  ExpectEntered(catChance, 16);
  EXPECT_EQ(SelectSounds(), 0);
  EXPECT_EQ(QApplication::focusWidget(), Ui(w).Button1);
}

TEST_F(Category, CountedCellWithoutAValueAsksToScratch) {
  struct Case {
    int roll;
    Answer scratch;
    int sounds;
  };
  // After three rolls the click is heard before the question; earlier the
  // early-finish question comes first and nothing is heard.
  for (const Case& c : {Case{3, Answer::No, 1}, Case{3, Answer::Yes, 1}, Case{1, Answer::Yes, 0}}) {
    SCOPED_TRACE(::testing::Message() << "roll " << c.roll << (c.scratch == Answer::Yes ? " yes" : " no"));
    // Each case starts afresh: the sound count must begin at zero, and ExpectEntered needs a game
    // without entries.
    sounds.played.clear();
    dialogs.Clear();
    StartGame(QStringLiteral("Ann"));
    // There is no one among these dice, so the Ones cell has no hint to enter.
    Settle({2, 3, 4, 5, 5}, c.roll);
    if (c.roll < 3)
      dialogs.Expect(Kind::Confirmation, "You still have more rolls.\r\rAre you sure you want to finish your turn?",
                     Answer::Yes);
    dialogs.Expect(Kind::Confirmation, "Enter 0 for your Ones?", c.scratch);
    w->edtOneClick();
    EXPECT_EQ(SelectSounds(), c.sounds);
    if (c.scratch == Answer::Yes) {
      ExpectEntered(catOnes, 0);
      EXPECT_EQ(Ui(w).edtOne->text(), "0");
      EXPECT_EQ(Ui(w).edtUTotalScore->text(), "0") << "a scratch is an entry";
    } else {
      ExpectTurnOpen(catOnes);
      // The open cell stays blank, which tells it apart from the "0" of a scratch.
      EXPECT_EQ(Ui(w).edtOne->text(), QString());
    }
  }
}

TEST_F(Category, EachCountedCellEntersItsHintAfterTheThirdRoll) {
  struct Case {
    CellClick click;
    std::uint8_t category;
    int value;
  };
  // Fours count 4x4 = 16 and sixes a single 6, but both of-a-kind cells add up all five dice: 16+6
  // = 22. Four equal dice also satisfy three of a kind.
  const TDice dice{4, 4, 4, 4, 6};
  const Case cases[] = {{&TfrmMain::edtFourClick, catFours, 16},
                        {&TfrmMain::edtSixClick, catSixes, 6},
                        {&TfrmMain::edtThreeofKindClick, catThreeOfKind, 22},
                        {&TfrmMain::edtFourofKindClick, catFourOfKind, 22},
                        {&TfrmMain::edtChanceClick, catChance, 22}};
  int turn = 1;
  for (const Case& c : cases) {
    // Every entry begins a new turn with no rolls taken, so the dice are settled again before each
    // click.
    Settle(dice, 3);
    (w.get()->*c.click)();
    EXPECT_EQ(Game(w).Scores()[0][c.category], c.value);
    EXPECT_EQ(Game(w).TurnNumber(), ++turn);
  }
  EXPECT_EQ(SelectSounds(), 5);
  EXPECT_TRUE(dialogs.Shown().empty());
}

// --- fixed-value cells ----------------------------------------------------

TEST_F(Category, FixedCellTakesItsValueAtOnceWithTheSound) {
  // Left unsorted on purpose of the check: the pattern counts, not the order of the dice. The cell
  // gives 25 although the dice add up to 21.
  Settle({3, 5, 3, 5, 5}, 1);
  w->edtFullHouseClick();
  ExpectEntered(catFullHouse, 25);
  EXPECT_EQ(SelectSounds(), 1);
  EXPECT_TRUE(dialogs.Shown().empty()) << "no early-finish question on a fixed cell";

  // Sorted, this is the run 2 to 6. The dice after it hold only 1 to 4 with a spare 6, which is
  // enough for the small straight.
  Settle({6, 2, 3, 4, 5}, 2);
  w->edtLargeStraightClick();
  EXPECT_EQ(Game(w).Scores()[0][catLargeStraight], 40);
  Settle({6, 2, 3, 4, 1}, 1);
  w->edtSmallStraightClick();
  EXPECT_EQ(Game(w).Scores()[0][catSmallStraight], 30);
  EXPECT_EQ(SelectSounds(), 3);
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(Category, FixedCellWithoutItsPatternAsksOnlyWhetherToScratch) {
  // One pair and a run of three fit neither cell. Two rolls are still left, yet only the zero
  // question is queued, so an early-finish box would fail the test.
  Settle({1, 2, 3, 5, 5}, 1);
  dialogs.Expect(Kind::Confirmation, "Enter 0 for your Full House?", Answer::No);
  w->edtFullHouseClick();
  ExpectTurnOpen(catFullHouse);

  // The refused scratch left the turn open, so the same dice serve for another cell.
  dialogs.Expect(Kind::Confirmation, "Enter 0 for your Large Straight?", Answer::Yes);
  w->edtLargeStraightClick();
  ExpectEntered(catLargeStraight, 0);
  EXPECT_EQ(SelectSounds(), 0);
}

// --- the five-of-a-kind cell ------------------------------------------------

TEST_F(Category, ScratchingFiveOfAKindAsksEarlyFinishFirstThenZero) {
  const QString early = QStringLiteral("You still have more rolls.\r\rAre you sure you want to finish your turn?");
  const QString zero = QStringLiteral("Enter 0 for your Quintaro?");
  // The next three clicks share this one turn, because a No to either question leaves it open.
  // Each click starts again from the first question, which is why the early-finish answer is
  // queued every time.
  Settle({1, 2, 3, 5, 5}, 2);

  dialogs.Expect(Kind::Confirmation, early, Answer::No);
  w->edtQuintaroClick();
  ExpectTurnOpen(catQuintaro);

  dialogs.Expect(Kind::Confirmation, early, Answer::Yes);
  dialogs.Expect(Kind::Confirmation, zero, Answer::No);
  w->edtQuintaroClick();
  ExpectTurnOpen(catQuintaro);

  dialogs.Expect(Kind::Confirmation, early, Answer::Yes);
  dialogs.Expect(Kind::Confirmation, zero, Answer::Yes);
  w->edtQuintaroClick();
  ExpectEntered(catQuintaro, 0);

  // After the third roll only the zero question remains.
  Settle({1, 2, 3, 5, 5}, 3);
  // The scratch above closed the cell, so it is reopened by hand. The game is in turn 2 by now,
  // and this entry takes it to 3.
  Scene(w).FScores[0][catQuintaro] = kEmpty;
  dialogs.Expect(Kind::Confirmation, zero, Answer::Yes);
  w->edtQuintaroClick();
  EXPECT_EQ(Game(w).Scores()[0][catQuintaro], 0);
  EXPECT_EQ(Game(w).TurnNumber(), 3);
  EXPECT_EQ(SelectSounds(), 0);
}

TEST_F(Category, FiveOfAKindEntersItselfFiftyThenAHundredMoreEachTime) {
  // The rounds build on each other in one game: the cell keeps its score, so 50 becomes 50+100 =
  // 150 and then 250.
  for (int expected : {50, 150, 250}) {
    const int turn = Game(w).TurnNumber();
    // Set up before Settle, because settling five equal dice makes the entry by itself, without a
    // click.
    ExpectCelebration();
    Settle({2, 2, 2, 2, 2}, 1);  // the turn's first roll
    EXPECT_EQ(PendingModalHandlers(), 0);
    EXPECT_EQ(Game(w).Scores()[0][catQuintaro], expected);
    EXPECT_EQ(Ui(w).edtQuintaro->text(), QString::number(expected));
    EXPECT_EQ(Game(w).TurnNumber(), turn + 1) << "the turn ends without a second roll";
    EXPECT_EQ(Game(w).RollsTaken(), 0);
    EXPECT_FALSE(Ui(w).imgDiceRoll->isHidden()) << "the next turn shows the roll picture again";
    // The twos would also fit other cells, such as 10 for Twos or Chance, but nothing may be
    // entered there.
    for (int c = 0; c < kCategoryCount; ++c) {
      if (c != catQuintaro) {
        EXPECT_EQ(Game(w).Scores()[0][c], kEmpty) << c;
      }
    }
  }
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_EQ(SelectSounds(), 0);
}

TEST_F(Category, AScratchedFiveOfAKindGivesOrdinaryHintsAndNoCelebration) {
  // With the cell scratched, settling five sixes no longer ends the turn, and the hints remain to
  // be read.
  Scene(w).FScores[0][catQuintaro] = 0;
  Settle({6, 6, 6, 6, 6}, 1);
  EXPECT_EQ(Game(w).TurnNumber(), 1);
  // The sum is 5x6 = 30, and five equal dice also pass as a full house for 25. Cells worth nothing
  // are blank, while Quintaro shows "0" because that is its entered score.
  const std::pair<TEdit*, const char*> shown[] = {{Ui(w).edtSix, "30"},         {Ui(w).edtThreeofKind, "30"},
                                                  {Ui(w).edtFourofKind, "30"},  {Ui(w).edtFullHouse, "25"},
                                                  {Ui(w).edtChance, "30"},      {Ui(w).edtQuintaro, "0"},
                                                  {Ui(w).edtOne, ""},           {Ui(w).edtFive, ""},
                                                  {Ui(w).edtSmallStraight, ""}, {Ui(w).edtLargeStraight, ""}};
  for (auto [cell, text] : shown) EXPECT_EQ(cell->text(), text) << cell->objectName().toStdString();
}

TEST_F(Category, HintsShowOnlyPositiveScoresOfOpenCategoriesAndNeverFiveOfAKind) {
  Scene(w).FScores[0][catTwos] = 4;
  Settle({1, 1, 2, 2, 3}, 1);
  for (int c = 0; c < kCategoryCount; ++c) {
    // A category the dice give nothing for has a negative hint, never 0, and its open cell shows
    // no text. Fours is such a case here.
    EXPECT_NE(Game(w).Hints()[c], 0) << c;
    if (Game(w).Hints()[c] < 0 && Game(w).Scores()[0][c] < 0) {
      EXPECT_EQ(Ui(w).FCells[c]->text(), QString()) << c;
    }
  }
  EXPECT_EQ(Game(w).Hints()[catOnes], 2);
  EXPECT_EQ(Game(w).Hints()[catTwos], kEmpty) << "an entered category gets no hint";
  EXPECT_EQ(Ui(w).edtTwo->text(), "4");
  EXPECT_EQ(Game(w).Hints()[catThrees], 3);
  // 1+1+2+2+3 = 9.
  EXPECT_EQ(Game(w).Hints()[catChance], 9);
  EXPECT_EQ(Game(w).Hints()[catQuintaro], kEmpty);

  // The five of a kind that cannot be scored (scratched) is still never hinted.
  Scene(w).FScores[0][catQuintaro] = 0;
  // Were the cell still open, five threes would be entered at once and the turn would be over
  // before the hints could be read.
  Settle({3, 3, 3, 3, 3}, 2);
  EXPECT_EQ(Game(w).Hints()[catQuintaro], kEmpty);
  EXPECT_EQ(Game(w).Hints()[catThrees], 15);
}

TEST_F(Category, HintsAreTheCurrentPlayersOwn) {
  StartGame(QStringLiteral("Ann"), QStringLiteral("Bob"));
  Scene(w).FScores[0][catChance] = 20;
  Scene(w).FScores[1][catFives] = 10;
  // Switched before Settle, so that the hints are worked out for Bob.
  Scene(w).FCurrentPlayer = 1;
  Settle({5, 5, 1, 2, 3}, 1);
  // Bob's Chance is open and gives 5+5+1+2+3 = 16. Hints taken from Ann's sheet would be the other
  // way round: none for Chance and 10 for Fives.
  EXPECT_EQ(Game(w).Hints()[catChance], 16);
  EXPECT_EQ(Game(w).Hints()[catFives], kEmpty);
  EXPECT_EQ(Ui(w).edtFive->text(), "10");
}

}  // namespace

// The advisor in the window, against the advisor itself: a small table of
// the game's last three turns stands in for the whole one, so that the
// window builds it in a moment and the test can ask it the same questions.
#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <atomic>

#include <QMenu>
#include <QMessageBox>
#include <cstdlib>
#include <new>

#include "play/Choice.h"
#include "strategy/Advice.h"
#include "strategy/Table.h"
#include "support/AccessibleEvents.h"
#include "ui/StrategyTable.h"
#include "ui/mainwindow/AdviceTexts.h"
#include "ui/mainwindow/Advisor.h"
#include "ui/mainwindow/Computer.h"
#include "ui/mainwindow/Edit.h"
#include "ui/mainwindow/test_game_fixture.h"
#include "widgets/Palette.h"

namespace {

// Ten entries made; Sixes, Full House and Chance are open.
constexpr unsigned kUsed = strategy::kAllUsed & ~(1u << catSixes | 1u << catFullHouse | 1u << catChance);
const TScoreColumn kTenIn = {3, 6, 9, 12, 15, kEmpty, 20, 0, kEmpty, 30, 0, 0, kEmpty};

const strategy::TTable& SmallTable() {
  static const std::unique_ptr<strategy::TTable> table = [] {
    auto t = std::make_unique<strategy::TTable>();
    t->Build(kUsed);
    return t;
  }();
  return *table;
}

std::atomic<int> tablesMade{0};
std::atomic<bool> noMemory{false};

class WindowAdvice : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    tablesMade = 0;
    noMemory = false;
    // The run's table is forgotten, so each case counts the loads it makes.
    strategytable::UseTable(nullptr);
    source = strategytable::Source();
    strategytable::SetSource([](strategy::TTable& table) {
      ++tablesMade;
      if (noMemory) throw std::bad_alloc();
      table.Build(kUsed);
    });
    StartGame(QStringLiteral("Ann"));
    Scene(w).FScores[0] = kTenIn;
    Scene(w).FTurnNumber = 11;
    w->StartTurn();
  }
  void TearDown() override {
    w.reset();
    strategytable::UseTable(nullptr);  // a load still going is waited for
    strategytable::SetSource(source);
    GameTest::TearDown();
  }

  void Press(int key) { QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key)); }
  // H, then the table's build on its thread, then the advice.
  void AskAndWait() {
    Press(Qt::Key_H);
    // The advice's opening words in the language the windows are rendered in.
    const QString best =
        QCoreApplication::translate("TfrmMain", "Best: %1. Expected final total %2.").section(QStringLiteral("%1"), 0, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ui(w).lblAdvice->text().startsWith(best); }, 120000))
        << Ui(w).lblAdvice->text().toStdString();
  }
  // A roll pressed with the holds now set, coming to rest on `dice`.
  void RollTo(const TDice& dice) {
    w->imgDiceRollClick();
    w->StopDice();
    Settle(dice, Game(w).RollsTaken());
  }
  void Hold(const std::array<bool, kDiceCount>& held) {
    for (int i = 1; i <= kDiceCount; ++i)
      if (Game(w).Held(i) != held[static_cast<std::size_t>(i - 1)]) w->ToggleHold(i);
  }
  static strategy::TAdvice Expected(const strategy::TPosition& position) {
    return strategy::TAdvisor(SmallTable()).Advise(position);
  }
  std::vector<bool> MarksShown() {
    std::vector<bool> shown;
    for (int i = 1; i <= kDiceCount; ++i) shown.push_back(Ui(w).FAdviceShapes[i]->isVisible());
    return shown;
  }

  AccessibleEvents events;
  strategytable::TSource source;
};

TEST_F(WindowAdvice, AskedAfterARollItMarksTheBestHoldsAndSaysTheirTotal) {
  Settle({6, 6, 2, 3, 6}, 1);
  w->ToggleHold(3);  // a hold of the player's own, drawn as before
  const strategy::TAdvice expected = Expected(strategy::PositionOf(Game(w)));
  const strategy::TChoice& best = expected.choices.front();
  ASSERT_EQ(best.kind, strategy::TChoiceKind::Hold);

  events.Clear();
  Press(Qt::Key_H);
  // The table is on its way; the window says so and goes on.
  EXPECT_TRUE(Ui(w).lblAdvice->isVisible());
  EXPECT_EQ(Ui(w).lblAdvice->text(), "Working out the best play…");
  EXPECT_TRUE(Ui(w).imgDice1->isEnabled());
  ASSERT_TRUE(QTest::qWaitFor([this] { return Ui(w).lblAdvice->text().startsWith("Best: "); }, 120000));

  const QString total = QString::number(best.total, 'f', 1);
  EXPECT_TRUE(Ui(w).lblAdvice->text().contains("Expected final total " + total + "."))
      << Ui(w).lblAdvice->text().toStdString();
  EXPECT_TRUE(Ui(w).lblAdvice->text().contains(ChoiceText(best)));
  EXPECT_EQ(MarksShown(), std::vector<bool>(best.held.begin(), best.held.end()));
  EXPECT_TRUE(Ui(w).shpDice3->isVisible());
  ASSERT_TRUE(QTest::qWaitFor([&] { return events.Announcements().join(' ').contains(Ui(w).lblAdvice->text()); }));
  EXPECT_TRUE(events.Announcements().join(' ').contains("Working out the best play…"));
  EXPECT_EQ(tablesMade, 1);

  // The next step takes it away: here a hold.
  w->ToggleHold(1);
  EXPECT_FALSE(Ui(w).lblAdvice->isVisible());
  EXPECT_EQ(MarksShown(), std::vector<bool>(kDiceCount, false));
}

TEST_F(WindowAdvice, AfterTheLastRollTheRingStandsOnTheBestEntryAndSEntersThere) {
  Settle({2, 2, 5, 5, 5}, 3);
  const strategy::TChoice best = Expected(strategy::PositionOf(Game(w))).choices.front();
  ASSERT_EQ(best.kind, strategy::TChoiceKind::Enter);
  AskAndWait();
  EXPECT_EQ(play::CategoryCursor(Game(w)), best.category);
  const QRect ring = Ui(w).shpCursor->geometry();
  EXPECT_TRUE(Ui(w).shpCursor->isVisible());
  EXPECT_EQ(Ui(w).shpCursor->parentWidget(), Ui(w).FCells[best.category]->parentWidget());
  EXPECT_TRUE(ring.contains(Ui(w).FCells[best.category]->geometry()));
  EXPECT_EQ(MarksShown(), std::vector<bool>(kDiceCount, false));

  Press(Qt::Key_S);
  EXPECT_EQ(Game(w).Scores()[0][best.category], best.points);
  EXPECT_FALSE(Ui(w).lblAdvice->isVisible());
}

TEST_F(WindowAdvice, TheNextAdviceSaysWhatTheLastChoiceCost) {
  Settle({6, 6, 2, 3, 6}, 1);
  const strategy::TPosition first = strategy::PositionOf(Game(w));
  const strategy::TChoice best = Expected(first).choices.front();
  Hold(best.held);
  RollTo({6, 6, 1, 4, 6});
  AskAndWait();
  EXPECT_TRUE(Ui(w).lblAdvice->text().endsWith(" Your last choice was the best."))
      << Ui(w).lblAdvice->text().toStdString();

  // Every die let go: all five rolled again, with two sixes for Sixes and
  // three for Full House thrown away.
  strategy::TPosition second = strategy::PositionOf(Game(w));
  Hold({});
  second.held = {};
  const strategy::TAdvice valued = Expected(second);
  ASSERT_TRUE(valued.holdsValued);
  const double cost = valued.choices.front().total - valued.holdsTotal;
  ASSERT_GT(cost, 0.05);
  RollTo({1, 2, 3, 4, 1});
  Press(Qt::Key_H);  // the table is there now: at once
  EXPECT_TRUE(Ui(w).lblAdvice->text().endsWith(
      QStringLiteral(" Your last choice cost %1 points.").arg(QString::number(cost, 'f', 1))))
      << Ui(w).lblAdvice->text().toStdString();
}

// In a game for two the advice is the current player's, on that player's own
// sheet and turns: the second player's eleventh turn is the game's 22nd.
TEST_F(WindowAdvice, InAGameForTwoTheAdviceIsTheCurrentPlayers) {
  StartGame(QStringLiteral("Ann"), QStringLiteral("Bob"));
  Scene(w).FScores[0].fill(0);
  Scene(w).FScores[0][catChance] = kEmpty;
  Scene(w).FScores[1] = kTenIn;
  Scene(w).FTurnNumber = 22;
  Scene(w).FCurrentPlayer = 1;
  w->StartTurn();
  Settle({5, 5, 2, 3, 6}, 2);
  const strategy::TPosition position = strategy::PositionOf(Game(w));
  ASSERT_EQ(position.turnsTaken, 10);
  const strategy::TChoice best = Expected(position).choices.front();
  AskAndWait();
  EXPECT_TRUE(Ui(w).lblAdvice->text().contains(QString::number(best.total, 'f', 1)))
      << Ui(w).lblAdvice->text().toStdString();
}

TEST_F(WindowAdvice, UnaskedTheWindowIsAsItWasAndNoTableIsMade) {
  const QList<QWidget*> before = w->findChildren<QWidget*>();
  Settle({6, 6, 2, 3, 6}, 1);
  w->ToggleHold(1);
  RollTo({6, 6, 1, 4, 6});
  dialogs.Expect(Kind::Confirmation, "You still have more rolls.\r\rAre you sure you want to finish your turn?",
                 Answer::Yes);
  w->edtSixClick();
  QCoreApplication::processEvents();
  EXPECT_EQ(Ui(w).lblAdvice, nullptr);
  EXPECT_EQ(w->findChildren<QWidget*>(), before);
  EXPECT_EQ(tablesMade, 0);

  // The context menu offers the advice, and the review of the moves made:
  // made now, only asked for, so the table still waits.
  const std::unique_ptr<QMenu> menu = AdviceMenu(w);
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_EQ(menu->actions()[0]->text(), "Advise\tH");
  EXPECT_TRUE(menu->actions()[0]->isEnabled());
  EXPECT_EQ(menu->actions()[1]->text(), "Review my play");
  EXPECT_TRUE(menu->actions()[1]->isEnabled());
  EXPECT_EQ(tablesMade, 0);
  if (const char* dir = std::getenv("QUINTARO_RENDER_DIR"))
    menu->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/main-window-advice-menu.png"));
}

// The table is the run's, not the window's: a window closed while it loads
// is not called when it comes (a sanitizer run would see the call), and the
// next window is advised at once from the same table.
TEST_F(WindowAdvice, AWindowClosedWhileTheTableLoadsLeavesItToTheNext) {
  Settle({6, 6, 2, 3, 6}, 1);
  Press(Qt::Key_H);
  ASSERT_EQ(Ui(w).lblAdvice->text(), "Working out the best play…");
  w.reset();
  ASSERT_NE(strategytable::Wait(), nullptr);
  QCoreApplication::processEvents();

  w = MakeMainWindow();
  w->show();
  Activate();
  StartGame(QStringLiteral("Ann"));
  Scene(w).FScores[0] = kTenIn;
  Scene(w).FTurnNumber = 11;
  w->StartTurn();
  Settle({6, 6, 2, 3, 6}, 1);
  Press(Qt::Key_H);
  EXPECT_TRUE(Ui(w).lblAdvice->text().startsWith("Best: ")) << Ui(w).lblAdvice->text().toStdString();
  EXPECT_EQ(tablesMade, 1);
}

// Without memory for the table the advisor falls silent, as if never asked;
// the next ask tries again.
TEST_F(WindowAdvice, ATableThatCannotBeMadeLeavesTheAdvisorSilentTillAskedAgain) {
  noMemory = true;
  Settle({6, 6, 2, 3, 6}, 1);
  Press(Qt::Key_H);
  ASSERT_TRUE(Ui(w).lblAdvice->isVisible());
  ASSERT_TRUE(QTest::qWaitFor([this] { return !Ui(w).lblAdvice->isVisible(); }, 30000));
  EXPECT_EQ(strategytable::Ready(), nullptr);
  EXPECT_TRUE(Ui(w).imgDiceRoll->isEnabled());

  noMemory = false;
  AskAndWait();
  EXPECT_EQ(tablesMade, 2);
}

// Choosing the computer starts the load; advice asked in its game waits for
// that same load, and the computer plays from the table the advisor holds.
TEST_F(WindowAdvice, AgainstTheComputerTheTableIsReadOnceForBoth) {
  StartGame(QStringLiteral("Ann"), QStringLiteral("Computer"), QStringLiteral("optimal"));
  TComputerOpponent* computer = TfrmMainProbe::Computer(*w);
  ASSERT_NE(computer, nullptr);
  computer->Pace = 0;
  Scene(w).FScores[0] = kTenIn;
  Scene(w).FScores[1] = kTenIn;
  Scene(w).FTurnNumber = 21;
  Scene(w).FCurrentPlayer = 0;
  w->StartTurn();
  Settle({2, 2, 5, 5, 5}, 3);
  AskAndWait();
  Press(Qt::Key_S);
  ASSERT_TRUE(TfrmMainProbe::ComputerPlays(*w));
  ASSERT_TRUE(QTest::qWaitFor([computer] { return computer->Table != nullptr; }, 30000));
  EXPECT_EQ(tablesMade, 1);
  EXPECT_EQ(computer->Table, TfrmMainProbe::Advisor(*w).table);
  EXPECT_EQ(computer->Table, strategytable::Ready());
}

TEST_F(WindowAdvice, TheEndOfAGameAdvisedReviewsTheThreeCostliestChoicesInOrder) {
  dialogs.SetFallback(
      [](const widgets::TBoxRequest& box) { return box.kind == Kind::Confirmation ? Answer::Yes : Answer::Ok; });
  OnModal([](QDialog* d) { d->reject(); });  // the high scores, closed
  struct Made {
    int turn;
    double cost;
  };
  std::vector<Made> made;
  // Plays an entry, keeping what the advisor says it cost.
  auto enter = [&](int turn, std::uint8_t category, CellClick click) {
    const strategy::TAdvice advice = Expected(strategy::PositionOf(Game(w)));
    const auto entry = std::find_if(advice.choices.begin(), advice.choices.end(), [&](const strategy::TChoice& c) {
      return c.kind == strategy::TChoiceKind::Enter && c.category == category;
    });
    ASSERT_NE(entry, advice.choices.end());
    made.push_back({turn, advice.choices.front().total - entry->total});
    (w.get()->*click)();
  };
  auto roll = [&](int turn, const std::array<bool, kDiceCount>& held, const TDice& dice) {
    Hold(held);
    strategy::TPosition position = strategy::PositionOf(Game(w));
    const strategy::TAdvice advice = Expected(position);
    made.push_back({turn, advice.choices.front().total - advice.holdsTotal});
    RollTo(dice);
  };

  Settle({6, 6, 6, 5, 5}, 1);
  AskAndWait();
  roll(11, {}, {1, 1, 2, 3, 4});  // a full house rolled away
  enter(11, catChance, &TfrmMain::edtChanceClick);
  Settle({6, 6, 6, 6, 2}, 1);
  enter(12, catFullHouse, &TfrmMain::edtFullHouseClick);  // scratched, four sixes in hand
  Settle({6, 6, 2, 3, 4}, 1);
  roll(13, {true, false, false, false, false}, {6, 1, 1, 2, 3});
  enter(13, catSixes, &TfrmMain::edtSixClick);

  std::vector<Made> costly;
  double sum = 0;
  for (const Made& m : made) {
    sum += std::max(0.0, m.cost);
    if (m.cost >= 0.05) costly.push_back(m);
  }
  std::stable_sort(costly.begin(), costly.end(), [](const Made& a, const Made& b) { return a.cost > b.cost; });
  ASSERT_GT(costly.size(), 3u) << "the game played must have more costly moments than the review lists";

  const auto texts = dialogs.ShownTexts();
  const auto review = std::find_if(texts.begin(), texts.end(), [](const QString& t) { return t.startsWith("Ann's"); });
  ASSERT_NE(review, texts.end());
  const QStringList lines = review->split('\r');
  ASSERT_EQ(lines.size(), 6) << review->toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("Ann's choices cost %1 points against the best play.").arg(sum, 0, 'f', 1));
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "The costliest moments:");
  for (int i = 0; i < 3; ++i) {
    const QString& line = lines[i + 3];
    EXPECT_TRUE(line.startsWith(QStringLiteral("Turn %1: you chose to ").arg(costly[i].turn))) << line.toStdString();
    EXPECT_TRUE(line.endsWith(QStringLiteral(". Cost %1 points.").arg(costly[i].cost, 0, 'f', 1)))
        << line.toStdString();
  }
  // Its own box, after the last entry's questions; the top ten comes after it.
  EXPECT_EQ(dialogs.Shown()[static_cast<std::size_t>(review - texts.begin())].kind, Kind::Message);
  EXPECT_EQ(review + 1, texts.end());
  if (const char* dir = std::getenv("QUINTARO_RENDER_DIR")) {
    const auto box =
        widgets::MakeMessageBox(dialogs.Shown()[static_cast<std::size_t>(review - texts.begin())], w.get());
    box->show();
    box->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/main-window-review.png"));
  }
}

// The longest words the advice can have, in the player's language and fonts:
// four dice held or any category entered, a total and a cost of two digits.
TEST_F(WindowAdvice, AdviceTextsFitOverTheDice) {
  Settle({6, 6, 2, 3, 6}, 1);
  Press(Qt::Key_H);
  QLabel* label = Ui(w).lblAdvice;
  ASSERT_NE(label, nullptr);
  TMadeChoice last;
  last.known = true;
  last.bestTotal = 288.85;
  last.chosenTotal = 266.5;
  std::vector<strategy::TChoice> choices;
  strategy::TChoice hold;
  hold.kind = strategy::TChoiceKind::Hold;
  hold.held = {true, true, true, true, false};
  choices.push_back(hold);
  for (int c = 0; c < kCategoryCount; ++c) {
    strategy::TChoice entry;
    entry.kind = strategy::TChoiceKind::Enter;
    entry.category = c;
    entry.points = 100;
    choices.push_back(entry);
  }
  const QFontMetrics metrics(label->font());
  const QRect box = label->contentsRect();
  for (strategy::TChoice& choice : choices) {
    choice.total = 288.85;
    strategy::TAdvice advice;
    advice.choices = {choice};
    const QString text = AdviceText(advice, &last);
    const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 10000), Qt::TextWordWrap, text);
    EXPECT_LE(needed.width(), box.width()) << text.toStdString();
    EXPECT_LE(needed.height(), box.height()) << text.toStdString() << " has lines cut off below";
  }
}

// The advice drawn: the marks, the ring and the words, under the desktop's
// dark scheme as under the default, since the game keeps its own colours.
TEST_F(WindowAdvice, ShownAdviceLooksTheSameUnderADarkScheme) {
  Settle({6, 6, 2, 3, 6}, 1);
  w->ToggleHold(3);
  AskAndWait();
  // The faces the tumble would have left.
  for (int i = 1; i <= kDiceCount; ++i) Ui(w).FDiceImages[i]->SetPicture(Session(w).FDieFaces[Game(w).Face(i)]);
  auto render = [this](const char* name) {
    const QImage shot = w->grab().toImage();
    if (const char* dir = std::getenv("QUINTARO_RENDER_DIR"))
      shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/main-window-advice-%1.png").arg(name));
    return shot;
  };
  const QImage light = render("light");
  // The marks are the highlight's colour, distinct from the black hold bar.
  const QWidget* mark = Ui(w).FAdviceShapes[1];
  ASSERT_TRUE(mark->isVisible());
  const QPoint corner = mark->mapTo(w.get(), QPoint(0, 0));
  EXPECT_EQ(light.pixelColor(corner), w->palette().color(QPalette::Highlight));

  QPalette dark(QColor(252, 252, 252), QColor(49, 54, 59));
  dark.setColor(QPalette::Window, QColor(32, 35, 38));
  dark.setColor(QPalette::WindowText, QColor(252, 252, 252));
  dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
  const QPalette before = QApplication::palette();
  QApplication::setPalette(dark);
  QApplication::setPalette(dark, "QLabel");
  widgets::ApplyGamePalette();  // as the game does before its first window
  const QImage shaded = render("dark");
  QApplication::setPalette(before);
  QApplication::setPalette(before, "QLabel");
  widgets::ApplyGamePalette();
  EXPECT_TRUE(light == shaded) << "the desktop's scheme shows through the advice";
}

}  // namespace

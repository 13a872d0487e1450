#pragma once
// The dice area at the start of a turn, with helpers to hold dice and to run
// the tumble on a simulated clock.
#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <array>
#include <climits>
#include <vector>

#include "rules/Categories.h"
#include "support/Fixture.h"
#include "support/MainProbe.h"
#include "ui/Main.h"
#include "ui/mainwindow/Controls.h"

class DiceAreaTest : public QuintaroTest {
 protected:
  void SetUp() override {
    QuintaroTest::SetUp();
    PrepareWindow();
  }

  void TearDown() override {
    w.reset();
    QuintaroTest::TearDown();
  }

  // A fresh window for the next case of a table.
  void Restart() {
    w.reset();
    dialogs.Clear();
    PrepareWindow();
  }

  // The window at the start of a turn, before its first roll.
  void PrepareWindow() {
    w = MakeMainWindow();
    // Pictures of our own, so that a test can tell which one is showing.
    for (int face = 1; face <= 6; ++face) Session(w).FDieFaces[face] = Solid(QColor::fromHsv(face * 50, 200, 200));
    Session(w).FRollPic = Solid(Qt::green);
    Session(w).FRollPicPressed = Solid(Qt::red);
    Ui(w).imgDiceRoll->SetPicture(Session(w).FRollPic);
    // A rolled five of a kind would open its celebration window; with the
    // category scratched every roll stays an ordinary one.
    Scene(w).FScores[0][catQuintaro] = 0;
    w->StartTurn();
    sounds.played.clear();
  }

  static QPixmap Solid(const QColor& color) {
    QPixmap picture(76, 76);
    picture.fill(color);
    return picture;
  }

  void ShowActive() {
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  }

  // Puts dice on hold without a click (no sound).
  void HoldQuietly(std::initializer_list<int> dice) {
    for (int die : dice) Scene(w).FHeld[die - 1] = true;
    w->ShowGame();
  }

  // What a tumble run on the simulated clock did: each die's tick times in ms
  // after the roll handler returned, the order the dice stopped in, and when
  // the roll was over.
  struct Tumble {
    std::array<std::vector<int>, 6> ticks;
    std::vector<int> stopOrder;
    int endedAt = -1;
  };

  // Plays the timers' schedule without waiting: the next tick is that of the
  // running timer due first, and each tick sets the next one due after the
  // interval the timer then has. Stops once `untilMs` would be passed.
  Tumble RunTumble(int untilMs = INT_MAX) {
    Tumble run;
    std::array<int, 6> due{};
    for (int i = 1; i <= 5; ++i)
      if (Ui(w).FDiceTimers[i]->isActive()) due[i] = Ui(w).FDiceTimers[i]->interval();
    for (;;) {
      int next = 0;
      for (int i = 1; i <= 5; ++i)
        if (Ui(w).FDiceTimers[i]->isActive() && (next == 0 || due[i] < due[next])) next = i;
      if (next == 0 || due[next] > untilMs) break;
      const int now = due[next];
      w->TumbleTick(next);
      run.ticks[next].push_back(now);
      if (Ui(w).FDiceTimers[next]->isActive()) due[next] = now + Ui(w).FDiceTimers[next]->interval();
      else run.stopOrder.push_back(next);
      if (!Game(w).Rolling() && run.endedAt < 0) run.endedAt = now;
    }
    return run;
  }

  Tumble RollAndSettle() {
    w->imgDiceRollClick();
    return RunTumble();
  }

  std::vector<int> RunningTimers() const {
    std::vector<int> running;
    for (int i = 1; i <= 5; ++i)
      if (Ui(w).FDiceTimers[i]->isActive()) running.push_back(i);
    return running;
  }

  // The played files by name, folders left out, stops left out.
  std::vector<QString> PlayedNames() const {
    std::vector<QString> names;
    for (const QString& file : sounds.Files()) {
      const qsizetype cut = std::max(file.lastIndexOf(u'/'), file.lastIndexOf(u'\\'));
      names.push_back(file.mid(cut + 1));
    }
    return names;
  }

  MainWindowPtr w;
};

#pragma once
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>

#include "support/Fixture.h"
#include "support/MainProbe.h"
#include "ui/HighScores.h"
#include "ui/Main.h"
#include "ui/New.h"
#include "ui/Quintaro.h"
#include "ui/mainwindow/Controls.h"
#include "widgets/Dialogs.h"

using Kind = ScriptedDialogs::Kind;
using Answer = ScriptedDialogs::Answer;
using CellClick = void (TfrmMain::*)();

// A main window on screen with a game in progress, driven as a player would:
// the dice are placed where a roll would leave them, cells are clicked through
// their handlers, and the modal windows are answered in place of the player.
class GameTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    w->show();
    Activate();
  }

  // The new-game dialog, answered as its Start button would: it hands back the names.
  // `opponent` is the computer's strength ("optimal", ...) in a game against it.
  void ExpectNewGameDialog(const QString& player1, const QString& player2, const QString& opponent = QString()) {
    OnModal([player1, player2, opponent](QDialog* d) {
      auto* dialog = qobject_cast<TfrmNew*>(d);
      ASSERT_NE(dialog, nullptr) << d->metaObject()->className();
      dialog->Player1 = player1;
      dialog->Player2 = player2;
      dialog->Opponent = opponent;
      d->accept();
    });
  }
  void StartGame(const QString& player1, const QString& player2 = QString(), const QString& opponent = QString()) {
    ExpectNewGameDialog(player1, player2, opponent);
    w->NewGame();
    Activate();
  }

  // The offscreen platform does not hand the activation back when a modal
  // window closes, as a desktop does; focus checks need it.
  void Activate() {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  }

  // The celebration, closed at once; the roll picture has gone by then.
  void ExpectCelebration() {
    OnModal([this](QDialog* d) {
      EXPECT_NE(qobject_cast<TfrmQuintaro*>(d), nullptr) << d->metaObject()->className();
      EXPECT_TRUE(Ui(w).imgDiceRoll->isHidden());
      d->reject();
    });
  }

  // The dice come to rest after the given roll of the turn, as the last tick leaves them.
  void Settle(const TDice& dice, int roll) {
    Scene(w).FDice = dice;
    Scene(w).FRollsTaken = roll;
    Scene(w).FRolling = false;
    w->ClearHints();
    w->EvaluateRoll();
  }

  // A turn that uses all three rolls, then clicks a cell (none for a five of a kind).
  void PlayTurn(const TDice& dice, CellClick click) {
    Settle(dice, 3);
    if (click) (w.get()->*click)();
  }

  int SelectSounds() const {
    int n = 0;
    for (const QString& f : sounds.Files()) n += f.endsWith(QStringLiteral("Select.wav"));
    return n;
  }

  // The next game starts once the click that ended the last one has returned.
  static void LetTheClickReturn() { QCoreApplication::processEvents(); }

  static QString Shown(const QString& gameText) { return widgets::DisplayText(gameText); }
};

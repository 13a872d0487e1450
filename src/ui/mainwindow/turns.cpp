// Games and turns on screen: the new-game dialog, the captions that name the
// player, the hand-over between players and the end of a player's game.
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "play/Choice.h"
#include "play/Turns.h"
#include "store/Layout.h"
#include "store/Text.h"
#include "ui/HighScores.h"
#include "ui/Main.h"
#include "ui/New.h"
#include "ui/mainwindow/Controls.h"
#include "widgets/Controls.h"
#include "widgets/Dialogs.h"
#include "widgets/Modal.h"
#include "widgets/Names.h"

namespace {

// The caption row's "Player n - " and the name, which gives way where it is long.
void ShowPlayerCaption(QLabel* label, int player, const QString& name) {
  widgets::SetNameCaption(label, widgets::PlaceName(
                                     //: caption above the score sheet, Tahoma 24 px bold in 415 px; %1 is the player's
                                     //: number 1 or 2, %2 the player's name (shortened with … when long)
                                     QCoreApplication::translate("TfrmMain", "Player %1 - %2").arg(player + 1), name));
}

}  // namespace

void TfrmMain::NewGame() {
  StopDice();
  widgets::ShowModalWindow(frmNew, this);

  pPlayer1 = CutToUnits(TrimBlanks(pPlayer1), kMaxNameLength);
  pPlayer2 = CutToUnits(TrimBlanks(pPlayer2), kMaxNameLength);
  //: the first player's name when none was typed
  if (pPlayer1.isEmpty()) pPlayer1 = tr("Player 1");
  const bool twoPlayers = !pPlayer2.isEmpty();
  FUi->pnlOtherPlayer->setVisible(twoPlayers);

  play::NewGame(*FGame, twoPlayers);

  ShowPlayerCaption(FUi->lblPlayerName, 0, pPlayer1);
  widgets::SetNameCaption(FUi->lblOtherPlayer, NamedSummary(1));
  StartTurn();
  // Nothing can be held before the turn's first roll.
  DisableDice();
}

void TfrmMain::SetPlayers(const QString& Player1, const QString& Player2) {
  pPlayer1 = Player1;
  pPlayer2 = Player2;
  FUi->pnlOtherPlayer->setVisible(!pPlayer2.isEmpty());
}

void TfrmMain::StartTurn() {
  play::StartTurn(*FGame);
  UpdateRollCaption();
  FUi->imgDiceRoll->show();
  for (int i = 1; i <= kDiceCount; ++i) FUi->FDiceImages[i]->hide();
  ClearHints();
  btnClearHoldsClick();
  AnnounceTurn();
}

void TfrmMain::AdvanceTurn() {
  if (play::AdvanceTurn(*FGame)) {
    StartTurn();
    return;
  }
  UpdateRollCaption();
  FUi->imgDiceRoll->hide();
}

void TfrmMain::SwitchPlayer() {
  if (!play::SwitchPlayer(*FGame)) return;
  const int player = FGame->CurrentPlayer();
  ShowPlayerCaption(FUi->lblPlayerName, player, PlayerName(player));
  RefreshScoreSheet();
}

bool TfrmMain::AllPlayersFinished() const { return play::AllPlayersFinished(*FGame); }

void TfrmMain::CommitScore(std::uint8_t Category, int Value) {
  play::EnterScore(*FGame, Category, Value);
  AnnounceEntry(Category, Value);
  ClearHints();

  if (play::AnnouncesNextPlayer(*FGame)) {
    const int next = 1 - FGame->CurrentPlayer();
    // Outer frame position plus client coordinates, without allowance for the
    // border: the box comes up over the upper part of the dice area.
    const QPoint at = frameGeometry().topLeft() +
                      QPoint(FUi->pnlDice->x() + 20, FUi->pnlDice->y() + qRound(FUi->pnlDice->height() / 3.0));
    widgets::CustomMessageAt(
        //: message box between turns of a game for two; %1 is the player's number 1 or 2, %2 the name
        tr("Player %1 - %2's Turn").arg(QString::number(next + 1), PlayerName(next)), at);
    widgets::SetNameCaption(FUi->lblOtherPlayer, NamedSummary(FGame->CurrentPlayer()));
  }

  DisableDice();
  AdvanceTurn();
  if (FGame->FinishedCount() <= 0) {
    SwitchPlayer();
    return;
  }
  // PlayerFinished may start a new game; that game's first turn is player 1's.
  const int serial = FGame->GameSerial();
  PlayerFinished();
  if (!AllPlayersFinished() && FGame->GameSerial() == serial) SwitchPlayer();
}

void TfrmMain::PlayerFinished() {
  AnnouncePlayerFinished();
  const QString name = PlayerName(FGame->CurrentPlayer());
  const int total = GrandTotal(FGame->CurrentPlayer());
  const int place = InsertHighScore(name, total);
  const bool twoPlayers = play::TwoPlayers(*FGame);

  if (place > 0) {
    isStartNewGame = false;
    widgets::ShowModalWindow(frmHighScores, this, [&](TfrmHighScores& scores) {
      if (twoPlayers && FGame->FinishedCount() == 1) {
        // The game goes on: no "New Game" to press, and the window is cut
        // to its two panels.
        scores.btnNewGame->hide();
        scores.SetOuterWidth(TfrmHighScores::kNarrowWidth);
      }
      const widgets::TNamedText caption = widgets::PlaceName(
          //: caption of the high-scores window's top panel, about 30 characters in 284 px; %1 is the total, %2 the
          //: player's name (shortened when long)
          tr("%2's Score %1").arg(total), name);
      scores.pnlPlayerScore->SetNameCaption(caption.text, caption.nameStart, caption.nameLength);
      scores.NewTopScorePlace = static_cast<std::uint8_t>(place);
      scores.btnClose->show();
    });
  }

  if (!AllPlayersFinished()) return;

  // Player 2's total stands on the sheet; the panel keeps player 1's in view.
  if (twoPlayers) widgets::SetNameCaption(FUi->lblOtherPlayer, NamedSummary(0));

  const bool again = place > 0 ? isStartNewGame
                               : widgets::QuestionYesNo(
                                     //: question box at the end of a game
                                     tr("Would you like to play again?"),
                                     //: caption of that question box
                                     tr("Play again?"));
  if (again) NewGame();
  else close();
}

void TfrmMain::btnNewClick() {
  if (FGame->MaxTurns() < FGame->TurnNumber() || widgets::ConfirmYesNo(
                                                     //: confirmation box on New Game during a game
                                                     tr("Do you really want to quit the current game?")))
    NewGame();
  FUi->btnNew->repaint();
}

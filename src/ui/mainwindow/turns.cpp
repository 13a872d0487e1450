// Games and turns on screen: the new-game dialog, the captions that name the
// player, the hand-over between players and the end of a player's game.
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
void ShowPlayerCaption(QLabel* label, const QString& prefix, const QString& name) {
  widgets::SetNameCaption(label, prefix + name, prefix.size(), name.size());
}

// The side panel's summary holds the name at the start of its second line.
void ShowSummary(QLabel* label, const QString& summary, const QString& name) {
  widgets::SetNameCaption(label, summary, summary.indexOf(QLatin1Char('\r')) + 1, name.size());
}

}  // namespace

void TfrmMain::NewGame() {
  StopDice();
  widgets::ShowModalWindow(frmNew, this);

  pPlayer1 = CutToUnits(TrimBlanks(pPlayer1), kMaxNameLength);
  pPlayer2 = CutToUnits(TrimBlanks(pPlayer2), kMaxNameLength);
  if (pPlayer1.isEmpty()) pPlayer1 = QStringLiteral("Player 1");
  const bool twoPlayers = !pPlayer2.isEmpty();
  FUi->pnlOtherPlayer->setVisible(twoPlayers);

  play::NewGame(*FGame, twoPlayers);

  ShowPlayerCaption(FUi->lblPlayerName, QStringLiteral("Player 1 - "), pPlayer1);
  ShowSummary(FUi->lblOtherPlayer, PlayerSummary(1), pPlayer2);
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
  ShowPlayerCaption(FUi->lblPlayerName, QStringLiteral("Player %1 - ").arg(player + 1), PlayerName(player));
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
        QStringLiteral("Player %1 - ").arg(next + 1) + PlayerName(next) + QStringLiteral("'s Turn"), at);
    ShowSummary(FUi->lblOtherPlayer, PlayerSummary(FGame->CurrentPlayer()), PlayerName(FGame->CurrentPlayer()));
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
      scores.pnlPlayerScore->SetNameCaption(name + QStringLiteral("'s Score ") + QString::number(total), 0,
                                            name.size());
      scores.NewTopScorePlace = static_cast<std::uint8_t>(place);
      scores.btnClose->show();
    });
  }

  if (!AllPlayersFinished()) return;

  // Player 2's total stands on the sheet; the panel keeps player 1's in view.
  if (twoPlayers) ShowSummary(FUi->lblOtherPlayer, PlayerSummary(0), PlayerName(0));

  const bool again = place > 0 ? isStartNewGame
                               : widgets::QuestionYesNo(QStringLiteral("Would you like to play again?"),
                                                        QStringLiteral("Play again?"));
  if (again) NewGame();
  else close();
}

void TfrmMain::btnNewClick() {
  if (FGame->MaxTurns() < FGame->TurnNumber() ||
      widgets::ConfirmYesNo(QStringLiteral("Do you really want to quit the current game?")))
    NewGame();
  FUi->btnNew->repaint();
}

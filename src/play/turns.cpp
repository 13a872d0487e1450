#include <QLabel>
#include <QPushButton>

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "store/Layout.h"
#include "store/Text.h"
#include "ui/HighScores.h"
#include "ui/Main.h"
#include "ui/New.h"

namespace {
constexpr int kTurnsPerPlayer = 13;
// The high-scores window without its column of buttons, for a game that goes on.
constexpr int kNarrowScoresWidth = 425;
}  // namespace

void TfrmMain::NewGame() {
  StopDice();
  platform::ShowModalWindow(frmNew, this);

  pPlayer1 = CutToUnits(TrimBlanks(pPlayer1), kMaxNameLength);
  pPlayer2 = CutToUnits(TrimBlanks(pPlayer2), kMaxNameLength);
  if (pPlayer1.isEmpty()) pPlayer1 = QStringLiteral("Player 1");
  const bool twoPlayers = !pPlayer2.isEmpty();
  pnlOtherPlayer->setVisible(twoPlayers);

  ++FGameSerial;
  ResetScoreSheet();
  FCurrentPlayer = 0;
  FGameOver = false;
  FTurnNumber = 1;
  FFinishedCount = 0;
  FMaxTurns = twoPlayers ? 2 * kTurnsPerPlayer : kTurnsPerPlayer;

  platform::SetCaption(lblPlayerName, QStringLiteral("Player 1 - ") + pPlayer1);
  platform::SetCaption(lblOtherPlayer, PlayerSummary(1));
  StartTurn();
  // Nothing can be held before the turn's first roll.
  DisableDice();
}

void TfrmMain::StartTurn() {
  FRollsTaken = 0;
  UpdateRollCaption();
  imgDiceRoll->show();
  for (int i = 1; i <= kDiceCount; ++i) FDiceImages[i]->hide();
  ClearHints();
  btnClearHoldsClick();
}

void TfrmMain::AdvanceTurn() {
  ++FTurnNumber;
  if (FTurnNumber <= FMaxTurns) {
    // The last turn of a two-player game is player 2's: player 1 is done.
    if (!pPlayer2.isEmpty() && FTurnNumber == FMaxTurns) ++FFinishedCount;
    StartTurn();
    return;
  }
  FGameOver = true;
  UpdateRollCaption();
  imgDiceRoll->hide();
  ++FFinishedCount;
}

void TfrmMain::SwitchPlayer() {
  if (pPlayer2.isEmpty()) return;
  FCurrentPlayer = 1 - FCurrentPlayer;
  platform::SetCaption(lblPlayerName,
                       QStringLiteral("Player %1 - ").arg(FCurrentPlayer + 1) + PlayerName(FCurrentPlayer));
  RefreshScoreSheet();
}

bool TfrmMain::AllPlayersFinished() const { return FFinishedCount >= (pPlayer2.isEmpty() ? 1 : 2); }

void TfrmMain::CommitScore(std::uint8_t Category, int Value) {
  FScores[FCurrentPlayer][Category] = Value;
  ClearHints();

  if (!pPlayer2.isEmpty() && FTurnNumber <= FMaxTurns - 1) {
    // Outer frame position plus client coordinates, without allowance for the
    // border: the box comes up over the upper part of the dice area.
    const QPoint at = frameGeometry().topLeft() +
                      QPoint(pnlDice->x() + 20, pnlDice->y() + qRound(pnlDice->height() / 3.0));
    platform::CustomMessageAt(QStringLiteral("Player %1 - ").arg(2 - FCurrentPlayer) +
                                  PlayerName(1 - FCurrentPlayer) + QStringLiteral("'s Turn"),
                              at);
    platform::SetCaption(lblOtherPlayer, PlayerSummary(FCurrentPlayer));
  }

  DisableDice();
  AdvanceTurn();
  if (FFinishedCount <= 0) {
    SwitchPlayer();
    return;
  }
  // PlayerFinished may start a new game; that game's first turn is player 1's.
  const int serial = FGameSerial;
  PlayerFinished();
  if (!AllPlayersFinished() && FGameSerial == serial) SwitchPlayer();
}

void TfrmMain::PlayerFinished() {
  const QString name = PlayerName(FCurrentPlayer);
  const int total = GrandTotal(FCurrentPlayer);
  const int place = InsertHighScore(name, total);
  const bool twoPlayers = !pPlayer2.isEmpty();

  if (place > 0) {
    isStartNewGame = false;
    platform::ShowModalWindow(frmHighScores, this, [&](TfrmHighScores& scores) {
      if (twoPlayers && FFinishedCount == 1) {
        // The game goes on: no "New Game" to press, and the window is cut
        // to its two panels.
        scores.btnNewGame->hide();
        scores.resize(kNarrowScoresWidth, scores.height());
      }
      scores.pnlPlayerScore->SetCaption(name + QStringLiteral("'s Score ") + QString::number(total));
      scores.NewTopScorePlace = static_cast<std::uint8_t>(place);
      scores.btnClose->show();
    });
  }

  if (!AllPlayersFinished()) return;

  // Player 2's total stands on the sheet; the panel keeps player 1's in view.
  if (twoPlayers) platform::SetCaption(lblOtherPlayer, PlayerSummary(0));

  const bool again = place > 0 ? isStartNewGame
                               : platform::QuestionYesNo(QStringLiteral("Would you like to play again?"),
                                                         QStringLiteral("Play again?"));
  if (again)
    NewGame();
  else
    close();
}

void TfrmMain::btnNewClick() {
  if (FMaxTurns < FTurnNumber || platform::ConfirmYesNo(QStringLiteral("Do you really want to quit the current game?")))
    NewGame();
  btnNew->repaint();
}

// Games and turns on screen: the new-game dialog, the captions that name the
// player, the hand-over between players and the end of a player's game.
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <optional>

#include "play/Choice.h"
#include "play/Steps.h"
#include "play/Turns.h"
#include "store/Layout.h"
#include "store/Text.h"
#include "ui/HighScores.h"
#include "ui/Main.h"
#include "ui/New.h"
#include "ui/mainwindow/Controls.h"
#include "widgets/Controls.h"
#include "widgets/Dialogs.h"
#include "widgets/Mirror.h"
#include "widgets/Modal.h"
#include "widgets/Names.h"

void TfrmMain::NewGame() {
  StopDice();
  FRollForBox.clear();
  StopComputer();
  QString player1 = PlayerName(0);
  QString player2 = PlayerName(1);
  std::optional<QString> opponent;
  widgets::ShowModalWindow(
      frmNew, this, [this](TfrmNew& dialog) { dialog.SoundOn = !pMute; },
      [&](TfrmNew& dialog) {
        // Closed any other way, the dialog leaves the last game's names.
        if (dialog.result() != QDialog::Accepted) return;
        player1 = dialog.Player1;
        player2 = dialog.Player2;
        opponent = dialog.Opponent;
      });
  if (opponent) ChooseOpponent(*opponent);

  player1 = CutToUnits(TrimBlanks(player1), kMaxNameLength);
  player2 = CutToUnits(TrimBlanks(player2), kMaxNameLength);
  //: the first player's name when none was typed
  if (player1.isEmpty()) player1 = tr("Player 1");
  play::NamePlayers(*FGame, player1.toStdU16String(), player2.toStdU16String());
  play::NewGame(*FGame, !player2.isEmpty());
  StartTurn();
}

void TfrmMain::StartTurn() {
  play::StartTurn(*FGame);
  ShowGame();
  AnnounceTurn();
  PlayComputerTurn();
}

// An entry, and the turn it ends: each step is the game's, and the window
// shows it before the next, so that the boxes and windows that come between
// stand over what the player has just done.
void TfrmMain::CommitScore(std::uint8_t Category, int Value) {
  const int scorer = FGame->CurrentPlayer();
  const play::TEntryStep entry = play::Enter(*FGame, Category, Value);
  ShowGame();
  // The computer's entry is seen and heard before whatever comes next covers it.
  if (IsComputer(scorer)) {
    AnnounceEntry(entry);
    return LetComputerEntryShow(entry);
  }
  EndEntryTurn(entry);
}

void TfrmMain::EndEntryTurn(const play::TEntryStep& entry) {
  const int scorer = FGame->CurrentPlayer();  // the turn has not passed yet
  // The computer's turn needs nobody's leave to begin.
  const bool boxSaysIt = entry.NamedNext >= 0 && !IsComputer(entry.NamedNext);
  if (boxSaysIt) {
    // A reader hears the box as the entry, the turn that comes and the
    // standing, in that order and once; the box shows what it always shows.
    // The computer's entry was said while it stood on the sheet.
    QString spoken = TurnOfPlayer(entry.NamedNext, FGame->TurnNumber() + 1) + QLatin1Char(' ') + Standing();
    if (!IsComputer(scorer)) spoken = EntryOfPlayer(entry, scorer) + QLatin1Char(' ') + spoken;
    if (!FRollForBox.isEmpty()) spoken = FRollForBox + QLatin1Char(' ') + spoken;
    FRollForBox.clear();
    // Outer frame position plus client coordinates, without allowance for the
    // border: the box comes up over the upper part of the dice area, 20 px in
    // from the side the window is read from (there, the box's own corner).
    const QRect dice = FUi->pnlDice->geometry();
    const QPoint at = frameGeometry().topLeft() + QPoint(isRightToLeft() ? dice.right() + 1 - 20 : dice.x() + 20,
                                                         dice.y() + qRound(dice.height() / 3.0));
    widgets::CustomMessageAt(
        //: message box between turns of a game for two; %1 is the player's number 1 or 2, %2 the name
        tr("Player %1 - %2's Turn")
            .arg(QString::number(entry.NamedNext + 1), widgets::InItsOwnDirection(this, PlayerName(entry.NamedNext))),
        at, spoken);
  } else if (!IsComputer(scorer)) {
    AnnounceEntry(entry);
  }

  const play::TTurnEnd end = play::EndTurn(*FGame);
  const bool finished = end.FinishedPlayer >= 0;
  if (finished) {
    ShowGame();
    PlayerFinished();
  }
  play::PassDice(*FGame);
  ShowGame();
  // Once the box has said whose turn it is, only a player's end, whose
  // windows came between, is a reason to say it again.
  if (!boxSaysIt || finished) AnnounceTurn();
  PlayComputerTurn();
}

bool TfrmMain::AllPlayersFinished() const { return play::AllPlayersFinished(*FGame); }

void TfrmMain::PlayerFinished() {
  AnnouncePlayerFinished();
  if (AllPlayersFinished()) OfferReview();
  const QString name = PlayerName(FGame->CurrentPlayer());
  const int total = GrandTotal(FGame->CurrentPlayer());
  // The top ten is the players' own: the computer never enters it.
  const int place = IsComputer(FGame->CurrentPlayer()) ? 0 : InsertHighScore(name, total);

  bool again = false;
  if (place > 0) {
    widgets::ShowModalWindow(
        frmHighScores, this,
        [&](TfrmHighScores& scores) {
      if (!AllPlayersFinished()) {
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
        },
        [&](TfrmHighScores& scores) { again = scores.StartNewGame; });
  }

  if (!AllPlayersFinished()) return;

  if (place <= 0)
    again = widgets::QuestionYesNo(
        //: question box at the end of a game
        tr("Would you like to play again?"),
        //: caption of that question box
        tr("Play again?"));
  // The next game begins once the click that ended this one has returned, so
  // that its dialog never opens inside the last game's turn.
  if (again) QTimer::singleShot(0, this, [this] { NewGame(); });
  else close();
}

void TfrmMain::btnNewClick() {
  if (!play::GameInProgress(*FGame) || widgets::ConfirmYesNo(
                                                     //: confirmation box on New Game during a game
                                                     tr("Do you really want to quit the current game?")))
    NewGame();
  FUi->btnNew->repaint();
}

// The window drawn from the game: after each step every caption, enabled
// and visible state, hold bar and name follows the value, so that no control
// ever keeps a state of its own that the game might disagree with.
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "play/Roll.h"
#include "play/Table.h"
#include "ui/Main.h"
#include "ui/mainwindow/CategoryLabel.h"
#include "ui/mainwindow/Controls.h"
#include "widgets/Controls.h"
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

void TfrmMain::ShowGame() {
  ShowPlayers();
  ShowDice();
  widgets::SetCaption(FUi->lblRoll, GameText("Rolls", play::RollCaption(*FGame)));
  if (ComputerPlays()) RefuseHumanControls();
  // The sheet last: its names, and the dice's, are read from what is now shown.
  RefreshScoreSheet();
  ShowAdvice();
}

void TfrmMain::ShowPlayers() {
  const play::TGame& game = *FGame;
  const int player = game.CurrentPlayer();
  FUi->pnlOtherPlayer->setVisible(play::TwoPlayers(game));
  ShowPlayerCaption(FUi->lblPlayerName, player, PlayerName(player));
  // The side panel keeps the other player's total in view, the final one too.
  widgets::SetNameCaption(FUi->lblOtherPlayer, NamedSummary(1 - player));
}

void TfrmMain::ShowDice() {
  const play::TGame& game = *FGame;
  FUi->imgDiceRoll->setVisible(play::RollPictureShown(game));
  FUi->imgDiceRoll->setEnabled(!game.Rolling());
  const bool shown = play::DiceShown(game);
  const bool holds = play::HoldsAllowed(game);
  for (int i = 1; i <= kDiceCount; ++i) {
    const bool held = game.Held(i);
    FUi->FDiceImages[i]->setVisible(shown);
    FUi->FDiceImages[i]->setEnabled(holds);
    FUi->FHoldButtons[i]->setEnabled(holds);
    FUi->FHoldButtons[i]->SetDown(held);
    FUi->FHoldShapes[i]->setVisible(held);
    FUi->FHoldButtons[i]->setText(held ?
                                       //: button under a held die, 59 px wide, about 8 characters
                                      tr("Release")
                                       //: button under a die, 59 px wide, about 8 characters
                                       : tr("Hold"));
  }
  FUi->btnClearHolds->setEnabled(play::ClearHoldsAllowed(game));
}

// The moment a roll is pressed, painted before the rattle holds the thread:
// the roll picture pressed and the dice that roll gone from the table.
void TfrmMain::ShowRollPressed() {
  FUi->btnClearHolds->setEnabled(false);
  FUi->btnClearHolds->repaint();
  FUi->imgDiceRoll->SetPicture(FRollPicPressed);
  for (int i = 1; i <= kDiceCount; ++i) {
    if (!FGame->Held(i)) {
      FUi->FDiceImages[i]->hide();
      FUi->FHoldButtons[i]->setEnabled(false);
    }
  }
  FUi->pnlDice->repaint();
}

// What the table says when asked: why a key did nothing, and the dice, the
// sheet's best chances and the totals again, for a player who cannot glance
// back at them.
#include <QCoreApplication>
#include <algorithm>
#include <vector>

#include "play/Game.h"
#include "play/Table.h"
#include "rules/Sheet.h"
#include "ui/Main.h"
#include "ui/mainwindow/CategoryLabel.h"
#include "ui/mainwindow/Controls.h"
#include "ui/mainwindow/Edit.h"
#include "widgets/Accessible.h"

namespace {
// The open categories that score most with the dice on the table.
constexpr int kBestShown = 3;
}  // namespace

// In the order the table decides it: what the screen shows as not to be
// pressed, and why.
void TfrmMain::AnnounceRefusal() {
  const play::TGame& game = *FGame;
  QString why;
  //: screen reader, when a key does nothing because the game has ended
  if (game.GameOver()) why = tr("Game over.");
  //: screen reader, when a key does nothing because the computer opponent is playing its turn
  else if (ComputerPlays()) why = tr("The computer is playing.");
  //: screen reader, when a key does nothing while the dice tumble
  else if (game.Rolling()) why = tr("The dice are rolling.");
  //: screen reader, when a hold or an entry is asked for before the turn's first roll
  else if (game.RollsTaken() == 0) why = tr("Roll the dice first.");
  //: screen reader, when a roll or a hold is asked for after the turn's third roll
  else if (game.RollsTaken() >= play::kRollsPerTurn) why = tr("No roll left this turn.");
  //: screen reader, when Clear All Holds is asked for with no die held
  else why = tr("No die is held.");
  widgets::Announce(this, why);
}

void TfrmMain::AnnounceOnlyCell(int Category) {
  //: screen reader, when the category cursor cannot move; %1 is the cell ("Chance: open, would score 18")
  widgets::Announce(this, tr("%1. No other category is open.").arg(FUi->FCells[Category]->accessibleName()));
}

void TfrmMain::AnnounceTable() {
  const play::TGame& game = *FGame;
  if (game.GameOver() || game.Rolling()) {
    AnnounceRefusal();
    return;
  }
  const int left = play::kRollsPerTurn - game.RollsTaken();
  if (game.RollsTaken() == 0) {
    //: screen reader on the key that repeats the dice, before the turn's first roll; %1 is the rolls left (3)
    widgets::Announce(this, tr("Not rolled yet, %1 rolls left.").arg(left));
    return;
  }
  QStringList parts{RollText()};
  //: screen reader on the key that repeats the dice; %1 is the rolls left this turn (0-2)
  parts.append(tr("Rolls left: %1.").arg(left));

  std::vector<int> open;
  for (int c = 0; c < kCategoryCount; ++c)
    if (game.Hints()[c] > 0) open.push_back(c);
  std::stable_sort(open.begin(), open.end(), [&](int a, int b) { return game.Hints()[a] > game.Hints()[b]; });
  if (open.size() > static_cast<std::size_t>(kBestShown)) open.resize(kBestShown);
  QStringList best;
  for (int c : open)
    //: screen reader, in "Best: Three of a Kind 17, Chance 17."; %1 is a category label, %2 its points
    best.append(tr("%1 %2").arg(CategoryLabel(c), QString::number(game.Hints()[c])));
  //: screen reader on the key that repeats the dice, when no open category scores anything
  if (best.isEmpty()) parts.append(tr("No open category scores."));
  //: screen reader on the key that repeats the dice; %1 is a list ("Three of a Kind 17, Chance 17")
  else parts.append(tr("Best: %1.").arg(best.join(QCoreApplication::translate("TfrmMain", ", "))));
  widgets::Announce(this, parts.join(QLatin1Char(' ')));
}

// The turn and every total in view: the player's own and, in a game for two,
// the other's from the side panel.
void TfrmMain::AnnounceTotals() {
  const play::TGame& game = *FGame;
  QStringList parts;
  if (!game.GameOver()) {
    if (play::TwoPlayers(game))
      parts.append(TurnOfPlayer(game.CurrentPlayer(), game.TurnNumber()));
    else
      parts.append(tr("Turn %1 of %2.").arg(game.TurnNumber()).arg(play::kTurnsPerPlayer));
  }
  const int players = play::TwoPlayers(game) ? 2 : 1;
  for (int n = 0; n < players; ++n) {
    const int p = (game.CurrentPlayer() + n) % players;
    //: screen reader on the totals key; %1 is the player's name, %2 the upper section with its bonus, %3 the lower
    //: section, %4 the grand total
    parts.append(tr("%1: upper %2, lower %3, total %4.")
                     .arg(PlayerName(p), QString::number(UpperSum(p) + UpperBonus(p)), QString::number(LowerSum(p)),
                          QString::number(GrandTotal(p))));
  }
  if (players == 2) parts.append(game.GameOver() ? Outcome() : Standing());
  widgets::Announce(this, parts.join(QLatin1Char(' ')));
}

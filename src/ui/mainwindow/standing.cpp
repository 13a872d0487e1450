// What a game for two says between turns: the entry of the player who made
// it, whose turn comes, and how the two stand. Said as one message, before
// anything of the next turn, so that nobody hears the score after the next
// player's box.
#include <QCoreApplication>

#include "play/Game.h"
#include "play/Steps.h"
#include "rules/Sheet.h"
#include "ui/Main.h"
#include "ui/mainwindow/CategoryLabel.h"

// "Ann: Large Straight 40, total 88."
QString TfrmMain::EntryOfPlayer(const play::TEntryStep& Entry, int Player) const {
  const QString label = CategoryLabel(Entry.Category);
  QString entry = Entry.Value == 0
                      //: screen reader, in "Ann: Ones scratched, total 88."; %1 is a category label ("Ones")
                      ? tr("%1 scratched").arg(label)
                      //: screen reader, in "Ann: Large Straight 40, total 88."; %1 is a category label, %2 its points
                      : tr("%1 %2").arg(label, QString::number(Entry.Value));
  if (Entry.BonusEarned > 0)
    //: screen reader, in "Ann: Sixes 18, upper bonus 35, total 116."; %1 is the entry ("Sixes 18"), %2 the bonus
    entry = tr("%1, upper bonus %2").arg(entry, QString::number(Entry.BonusEarned));
  //: screen reader after an entry in a game for two; %1 is the player's name, %2 the entry ("Large Straight 40"),
  //: %3 the player's new grand total
  return tr("%1: %2, total %3.").arg(PlayerName(Player), entry, QString::number(Entry.GrandTotal));
}

// "Bob's turn, 3 of 13."
QString TfrmMain::TurnOfPlayer(int Player, int TurnNumber) const {
  //: screen reader at a turn's start in a game for two; %1 is the player's name, %2 the turn 1-13, %3 the number of
  //: turns (13)
  return tr("%1's turn, %2 of %3.")
      .arg(PlayerName(Player), QString::number((TurnNumber + 1) / 2), QString::number(play::kTurnsPerPlayer));
}

// "Ann leads by 12." or "Both on 88."
QString TfrmMain::Standing() const {
  const int first = GrandTotal(0);
  const int second = GrandTotal(1);
  //: screen reader between turns of a game for two, when both totals are equal; %1 is the total
  if (first == second) return tr("Both on %1.").arg(first);
  const int leader = first > second ? 0 : 1;
  //: screen reader between turns of a game for two; %1 is the leading player's name, %2 the points between them
  return tr("%1 leads by %2.").arg(PlayerName(leader), QString::number(std::abs(first - second)));
}

// "Game over. Ann wins, 215 to 201." or "Game over. A draw, 200 each."
QString TfrmMain::Outcome() const {
  const int first = GrandTotal(0);
  const int second = GrandTotal(1);
  //: screen reader at the end of a game for two that ends level; %1 is the total both have
  if (first == second) return tr("Game over. A draw, %1 each.").arg(first);
  const int winner = first > second ? 0 : 1;
  //: screen reader at the end of a game for two; %1 is the winner's name, %2 the winner's total, %3 the other's
  return tr("Game over. %1 wins, %2 to %3.")
      .arg(PlayerName(winner), QString::number(std::max(first, second)), QString::number(std::min(first, second)));
}

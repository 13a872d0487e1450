// What a screen reader says as the game goes on, wherever its focus is: the
// faces of each roll, a hold, an entry with the new total, whose turn it is,
// the final totals. The names of the controls (accessible.cpp) say the same
// to a player who goes looking; these are said without looking.
#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>

#include "play/Choice.h"
#include "play/Game.h"
#include "play/Steps.h"
#include "play/Turns.h"
#include "rules/Sheet.h"
#include "ui/Main.h"
#include "ui/mainwindow/CategoryLabel.h"
#include "ui/mainwindow/Controls.h"
#include "ui/mainwindow/FaceWord.h"
#include "widgets/Accessible.h"
#include "widgets/Controls.h"

namespace {
// Between the items of a spoken list: the faces of a roll, the held dice.
QString ListSeparator() {
  //: screen reader: between the items of a spoken list ("four, four, two"); a comma and a space in most languages
  return QCoreApplication::translate("TfrmMain", ", ");
}

// "die 2", "dice 1 and 2", "dice 1, 3 and 4".
QString DiceList(const QList<int>& dice) {
  QStringList numbers;
  for (int die : dice) numbers.append(QString::number(die));
  const QString last = numbers.takeLast();
  //: screen reader, in "Held: die 2."; %1 is a die number 1-5
  if (numbers.isEmpty()) return QCoreApplication::translate("TfrmMain", "die %1").arg(last);
  //: screen reader, in "Held: dice 1, 3 and 4."; %1 is a list of die numbers ("1, 3"), %2 the last one
  return QCoreApplication::translate("TfrmMain", "dice %1 and %2").arg(numbers.join(ListSeparator()), last);
}
}  // namespace

// "Roll 2: four, four, two, six, one. Held: die 2."
QString TfrmMain::RollText() const {
  const play::TGame& game = *FGame;
  QStringList faces;
  QList<int> held;
  for (int i = 1; i <= kDiceCount; ++i) {
    faces.append(FaceWord(game.Face(i)));
    if (game.Held(i)) held.append(i);
  }
  //: screen reader after a roll; %1 is the roll's number 1-3, %2 the five faces as words ("four, four, two, six, one")
  QString text = tr("Roll %1: %2.").arg(QString::number(game.RollsTaken()), faces.join(ListSeparator()));
  //: screen reader, after "Roll 2: ..."; %1 is "die 2" or "dice 1 and 2"
  if (!held.isEmpty()) text += QLatin1Char(' ') + tr("Held: %1.").arg(DiceList(held));
  return text;
}

void TfrmMain::AnnounceRoll() {
  if (ComputerPlays()) return AnnounceComputerRoll();
  const QString text = RollText();
  // A five of a kind opens its celebration at once, whose window would cut
  // the faces off: they are said with its entry, once it has closed.
  // In a game for two the turn box that follows says them first.
  if (!play::QuintaroEntersItself(*FGame)) widgets::Announce(this, text);
  else if (play::AnnouncesNextPlayer(*FGame)) FRollForBox = text;
  else widgets::AnnounceWithNext(this, text);
}

void TfrmMain::AnnounceHold(int Die, bool Held) {
  // A die still tumbling has no face to tell yet.
  const bool tumbling = FUi->FDiceTimers[Die]->isActive();
  const QString face = FaceWord(FGame->Face(Die));
  QString text;
  //: screen reader; %1 is a die number 1-5, %2 its face as a word ("four")
  if (Held && !tumbling) text = tr("Die %1 held, %2.").arg(QString::number(Die), face);
  //: screen reader; %1 is a die number 1-5, %2 its face as a word ("four")
  else if (!tumbling) text = tr("Die %1 released, %2.").arg(QString::number(Die), face);
  //: screen reader, while the die still tumbles; %1 is a die number 1-5
  else if (Held) text = tr("Die %1 held.").arg(Die);
  //: screen reader, while the die still tumbles; %1 is a die number 1-5
  else text = tr("Die %1 released.").arg(Die);
  widgets::Announce(this, text);
}

void TfrmMain::AnnounceHoldsCleared() {
  widgets::Announce(this,
                    //: screen reader, after Clear All Holds
                    tr("All holds cleared."));
}

void TfrmMain::AnnounceEntry(const play::TEntryStep& Entry) {
  if (IsComputer(FGame->CurrentPlayer())) return AnnounceComputerEntry(Entry);
  if (play::TwoPlayers(*FGame)) {
    widgets::Announce(this, EntryOfPlayer(Entry, FGame->CurrentPlayer()));
    return;
  }
  const QString label = CategoryLabel(Entry.Category);
  QString text = Entry.Value == 0
                     //: screen reader after an entry of 0; %1 is a category label ("Ones")
                     ? tr("%1: 0, scratched.").arg(label)
                     //: screen reader after an entry; %1 is a category label ("Threes"), %2 the points entered
                     : tr("%1: %2.").arg(label, QString::number(Entry.Value));
  if (Entry.BonusEarned > 0)
    //: screen reader, when an entry earns the bonus; %1 is the bonus's points
    text += QLatin1Char(' ') + tr("Upper bonus %1.").arg(Entry.BonusEarned);
  //: screen reader after an entry; %1 is the player's grand total
  text += QLatin1Char(' ') + tr("Grand total %1.").arg(Entry.GrandTotal);
  widgets::Announce(this, text);
}

// Worded from the game once the turn has passed to whoever plays it.
void TfrmMain::AnnounceTurn() {
  const play::TGame& game = *FGame;
  if (game.GameOver() || game.TurnNumber() < 1 || game.TurnNumber() > game.MaxTurns()) return;
  if (!play::TwoPlayers(game)) {
    //: screen reader at a turn's start; %1 is the turn 1-13, %2 the number of turns (13)
    widgets::Announce(this, tr("Turn %1 of %2.").arg(game.TurnNumber()).arg(play::kTurnsPerPlayer));
    return;
  }
  widgets::Announce(this, TurnOfPlayer(game.CurrentPlayer(), game.TurnNumber()));
}

void TfrmMain::AnnouncePlayerFinished() {
  const int p = FGame->CurrentPlayer();
  auto finalTotal = [this](int player) {
    //: screen reader at a player's end; %1 is the player's name, %2 the total
    return tr("%1's final total: %2.").arg(PlayerName(player), QString::number(GrandTotal(player)));
  };
  const QString total = finalTotal(p);
  if (!AllPlayersFinished()) {
    widgets::Announce(this, total);
    return;
  }
  if (play::TwoPlayers(*FGame)) {
    widgets::Announce(this, Outcome());
    return;
  }
  //: screen reader at the game's end, before "Ann's final total: 187."
  widgets::Announce(this, tr("Game over.") + QLatin1Char(' ') + total);
}

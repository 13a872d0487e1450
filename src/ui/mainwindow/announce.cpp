// What a screen reader says as the game goes on, wherever its focus is: the
// faces of each roll, a hold, an entry with the new total, whose turn it is,
// the final totals. The names of the controls (accessible.cpp) say the same
// to a player who goes looking; these are said without looking.
#include <QPushButton>
#include <QTimer>

#include "play/Choice.h"
#include "play/Game.h"
#include "rules/Sheet.h"
#include "ui/Main.h"
#include "ui/mainwindow/CategoryLabel.h"
#include "ui/mainwindow/Controls.h"
#include "ui/mainwindow/FaceWord.h"
#include "widgets/Accessible.h"
#include "widgets/Controls.h"

namespace {
// "die 2", "dice 1 and 2", "dice 1, 3 and 4".
QString DiceList(const QList<int>& dice) {
  QStringList numbers;
  for (int die : dice) numbers.append(QString::number(die));
  const QString last = numbers.takeLast();
  if (numbers.isEmpty()) return QStringLiteral("die ") + last;
  return QStringLiteral("dice ") + numbers.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}
}  // namespace

void TfrmMain::AnnounceRoll() {
  const play::TGame& game = *FGame;
  QStringList faces;
  QList<int> held;
  for (int i = 1; i <= kDiceCount; ++i) {
    faces.append(FaceWord(game.Face(i)));
    if (game.Held(i)) held.append(i);
  }
  QString text =
      QStringLiteral("Roll %1: ").arg(game.RollsTaken()) + faces.join(QStringLiteral(", ")) + QLatin1Char('.');
  if (!held.isEmpty()) text += QStringLiteral(" Held: ") + DiceList(held) + QLatin1Char('.');
  // A five of a kind opens its celebration at once, whose window would cut
  // the faces off: they are said with its entry, once it has closed.
  if (play::QuintaroEntersItself(game)) widgets::AnnounceWithNext(this, text);
  else widgets::Announce(this, text);
}

void TfrmMain::AnnounceHold(QObject* Sender) {
  for (int i = 1; i <= kDiceCount; ++i) {
    if (FUi->FHoldButtons[i] != Sender) continue;
    const bool held = FGame->Held(i);
    QString text = QStringLiteral("Die %1 ").arg(i) + (held ? QStringLiteral("held") : QStringLiteral("released"));
    // A die still tumbling has no face to tell yet.
    if (!FUi->FDiceTimers[i]->isActive()) text += QStringLiteral(", ") + FaceWord(FGame->Face(i));
    widgets::Announce(this, text + QLatin1Char('.'));
  }
}

void TfrmMain::AnnounceHoldsCleared() {
  // Only the player's own press, as with its sound; a new turn clears the
  // holds without a word.
  if (FUi->btnClearHolds->hasFocus()) widgets::Announce(this, QStringLiteral("All holds cleared."));
}

void TfrmMain::AnnounceEntry(std::uint8_t Category, int Value) {
  const int p = FGame->CurrentPlayer();
  QString text = CategoryLabel(Category) + QStringLiteral(": ") +
                 (Value == 0 ? QStringLiteral("0, scratched") : QString::number(Value)) + QLatin1Char('.');
  if (Category < kUpperCount && UpperBonus(p) > 0 && UpperSum(p) - Value < kBonusThreshold)
    text += QStringLiteral(" Upper bonus %1.").arg(UpperBonus(p));
  text += QStringLiteral(" Grand total %1.").arg(GrandTotal(p));
  widgets::Announce(this, text);
}

void TfrmMain::AnnounceTurn() {
  // Worded when said: in a game for two the dice pass to the other player
  // only after the turn has begun.
  widgets::Announce(this, [this] {
    const play::TGame& game = *FGame;
    if (game.GameOver() || game.TurnNumber() < 1 || game.TurnNumber() > game.MaxTurns()) return QString();
    if (!play::TwoPlayers(game))
      return QStringLiteral("Turn %1 of %2.").arg(game.TurnNumber()).arg(play::kTurnsPerPlayer);
    return PlayerName(game.CurrentPlayer()) +
           QStringLiteral("'s turn, %1 of %2.").arg((game.TurnNumber() + 1) / 2).arg(play::kTurnsPerPlayer);
  });
}

void TfrmMain::AnnouncePlayerFinished() {
  const int p = FGame->CurrentPlayer();
  const QString total = PlayerName(p) + QStringLiteral("'s final total: %1.").arg(GrandTotal(p));
  if (!AllPlayersFinished()) {
    widgets::Announce(this, total);
    return;
  }
  QString text = QStringLiteral("Game over. ") + total;
  if (play::TwoPlayers(*FGame))
    text += QLatin1Char(' ') + PlayerName(1 - p) + QStringLiteral("'s final total: %1.").arg(GrandTotal(1 - p));
  widgets::Announce(this, text);
}

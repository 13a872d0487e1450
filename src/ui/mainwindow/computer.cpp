// The computer's turns. It plays through the very steps a player's clicks
// and keys take (the roll, each hold, the entry), so its dice tumble and
// rattle and its sheet fills as the player's do; what it would ask a player
// (enter 0? finish early?) it has already weighed, so no box asks anyone to
// wave its moves through. Each step waits for its moment on a timer of its
// own and never for anything else: the window keeps answering throughout.
#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <exception>

#include "play/Choice.h"
#include "play/Steps.h"
#include "play/Turns.h"
#include "strategy/Position.h"
#include "ui/Main.h"
#include "ui/StrategyTable.h"
#include "ui/mainwindow/CategoryLabel.h"
#include "ui/mainwindow/Computer.h"
#include "ui/mainwindow/Controls.h"
#include "widgets/Accessible.h"
#include "widgets/Controls.h"

namespace {
// The pauses, in ms: before the first roll, while its holds show before the
// next roll, after the dice settle before it chooses, and the look again
// while it must wait.
constexpr int kBeforeTurn = 700;
constexpr int kHoldsShown = 900;
constexpr int kChoosing = 800;
// Its entry stays in view this long before the turn ends: time enough for a
// reader to say it (some 45 characters at fourteen a second) before the box
// that hands the dice back, or the game's end, comes over it.
constexpr int kEntryShown = 3500;
constexpr int kWaiting = 60;

QString Faces(const play::TGame& game, bool held) {
  QStringList faces;
  for (int i = 1; i <= kDiceCount; ++i)
    if (game.Held(i) == held) faces.append(QString::number(game.Face(i)));
  //: screen reader: between the dice of a list said for the computer ("5, 5, 2")
  return faces.join(QCoreApplication::translate("TfrmMain", ", "));
}
}  // namespace

void TfrmMain::ChooseOpponent(const QString& strength) {
  StopComputer();
  // Each game against the computer has a timer of its own, so no step of
  // the last one can reach the next.
  if (FComputer && FComputer->Timer) FComputer->Timer->deleteLater();
  const auto named = strategy::StrengthNamed(strength.toStdString());
  if (!named) {
    FComputer.reset();
    return;
  }
  FComputer = std::make_shared<TComputerOpponent>(*named);
  auto* timer = new QTimer(this);
  timer->setSingleShot(true);
  connect(timer, &QTimer::timeout, this, &TfrmMain::ComputerStep);
  FComputer->Timer = timer;
  // Asked for by the dialog already; asked again for a game begun without it.
  strategytable::Prepare();
}

bool TfrmMain::IsComputer(int Player) const { return FComputer && Player == 1 && play::TwoPlayers(*FGame); }

bool TfrmMain::ComputerPlays() const {
  return IsComputer(FGame->CurrentPlayer()) && !FGame->GameOver() && play::GameInProgress(*FGame);
}

void TfrmMain::PlayComputerTurn() {
  if (!ComputerPlays() || !FComputer->Timer) return;
  FComputer->RollNext = false;
  FComputer->Settling = false;
  FComputer->Serial = FGame->GameSerial();
  FComputer->Timer->start(static_cast<int>(kBeforeTurn * FComputer->Pace));
}

void TfrmMain::StopComputer() {
  if (!FComputer || !FComputer->Timer) return;
  FComputer->Timer->stop();
  FComputer->RollNext = false;
  FComputer->Settling = false;
  FComputer->Entered.reset();
}

void TfrmMain::LetComputerEntryShow(const play::TEntryStep& Entry) {
  FComputer->Entered = Entry;
  FComputer->Serial = FGame->GameSerial();
  FComputer->Timer->start(static_cast<int>(kEntryShown * FComputer->Pace));
}

void TfrmMain::ComputerStep() {
  if (!FComputer) return;
  TComputerOpponent& opponent = *FComputer;
  if (FGame->GameSerial() != opponent.Serial) return;
  if (opponent.Entered) {
    // Ends the turn the entry began; what follows may open a window.
    if (QApplication::activeModalWidget()) return opponent.Timer->start(kWaiting);
    const play::TEntryStep entry = *opponent.Entered;
    opponent.Entered.reset();
    return EndEntryTurn(entry);
  }
  if (!ComputerPlays()) return;
  auto again = [&opponent](int ms) { opponent.Timer->start(static_cast<int>(ms * opponent.Pace)); };
  if (!opponent.Table) {
    // A load that failed (no memory for it then) is tried again, so the
    // computer's turn comes once the table can be had.
    strategytable::Prepare();
    opponent.Table = strategytable::Ready();
  }
  // A question the player is answering (a new game?), the dice in the air or
  // the table still on its way: look again shortly.
  if (QApplication::activeModalWidget() || !opponent.Table) return again(kWaiting);
  if (FGame->Rolling()) {
    opponent.Settling = true;
    return again(kWaiting);
  }
  if (opponent.Settling) {
    opponent.Settling = false;
    return again(kChoosing);
  }
  if (opponent.RollNext) {
    opponent.RollNext = false;
    imgDiceRollClick();
    return again(kWaiting);
  }
  if (!opponent.Player)
    opponent.Player = std::make_unique<strategy::TComputer>(*opponent.Table, opponent.Strength,
                                                            static_cast<std::uint32_t>(FGame->GameSerial()));

  const play::TGame& game = *FGame;
  // On its last turn, with the player done, the total to beat is known.
  std::optional<int> beat;
  if (game.FinishedCount() > 0) beat = GrandTotal(0);
  strategy::TChoice choice;
  try {
    choice = opponent.Player->Choose(strategy::PositionOf(game), beat);
  } catch (const std::exception&) {
    // A sheet no game of these rules reaches (only a store or a test sets
    // one up): the computer has nothing to go by and leaves its turn alone.
    return;
  }
  switch (choice.kind) {
    case strategy::TChoiceKind::Roll:
      imgDiceRollClick();
      return again(kWaiting);
    case strategy::TChoiceKind::Hold: {
      bool changed = false, anyHeld = false;
      for (int die = 1; die <= kDiceCount; ++die) {
        anyHeld = anyHeld || choice.held[die - 1];
        if (game.Held(die) == choice.held[die - 1]) continue;
        play::ToggleHold(*FGame, die);
        changed = true;
      }
      ShowGame();
      if (changed) DiceClickSound(anyHeld);
      if (anyHeld) AnnounceComputerHolds();
      opponent.RollNext = true;
      return again(changed ? kHoldsShown : kWaiting);
    }
    case strategy::TChoiceKind::Enter: {
      const auto category = static_cast<std::uint8_t>(choice.category);
      const play::TCategoryChoice take = play::ChooseCategory(game, category);
      if (!take.Allowed) return;
      if (take.SelectSound) PlaySelectSound();
      CommitScore(category, take.Value);
      return;
    }
    case strategy::TChoiceKind::EntersItself:
      // The settled dice entered themselves already, as a player's do.
      return;
  }
}

// While the computer plays, the player's clicks and keys find the dice, the
// holds and the roll disabled, and so refuse them as they always would.
void TfrmMain::RefuseHumanControls() {
  FUi->imgDiceRoll->setEnabled(false);
  FUi->btnClearHolds->setEnabled(false);
  for (int i = 1; i <= kDiceCount; ++i) {
    FUi->FDiceImages[i]->setEnabled(false);
    FUi->FHoldButtons[i]->setEnabled(false);
  }
}

void TfrmMain::AnnounceComputerHolds() {
  //: screen reader when the computer holds dice; %1 is its name, %2 the held faces as digits ("5, 5, 5")
  widgets::Announce(this, tr("%1 holds %2.").arg(PlayerName(FGame->CurrentPlayer()), Faces(*FGame, true)));
}

void TfrmMain::AnnounceComputerRoll() {
  //: screen reader after the computer's roll; %1 is its name, %2 the faces the roll turned up as digits ("6, 2")
  const QString text = tr("%1 rolls %2.").arg(PlayerName(FGame->CurrentPlayer()), Faces(*FGame, false));
  // A five of a kind opens its celebration at once (see AnnounceRoll).
  if (play::QuintaroEntersItself(*FGame)) widgets::AnnounceWithNext(this, text);
  else widgets::Announce(this, text);
}

void TfrmMain::AnnounceComputerEntry(const play::TEntryStep& Entry) {
  widgets::Announce(this,
                    //: screen reader after the computer's entry; %1 is its name, %2 the category label ("Three of a
                    //: Kind"), %3 the points entered, %4 its grand total
                    tr("%1: %2 %3, total %4.")
                        .arg(PlayerName(FGame->CurrentPlayer()), CategoryLabel(Entry.Category),
                             QString::number(Entry.Value), QString::number(Entry.GrandTotal)));
}

// The advisor behind the window: the run's table, asked for the first time a
// player asks for advice and taken when it comes, and the record of the
// players' choices that the advice and the review value against it.
#include "ui/mainwindow/Advisor.h"

#include <algorithm>
#include <stdexcept>

#include "play/Roll.h"
#include "strategy/Table.h"
#include "ui/Main.h"
#include "ui/StrategyTable.h"

TAdvicePoint AdvicePointOf(const play::TGame& game) {
  TAdvicePoint point;
  point.serial = game.GameSerial();
  point.turn = game.TurnNumber();
  point.player = game.CurrentPlayer();
  point.rollsTaken = game.RollsTaken();
  point.rolling = game.Rolling();
  point.dice = game.Dice();
  point.held = game.Holds();
  point.scores = game.Scores();
  return point;
}

TMainAdvisor::TMainAdvisor() = default;
// A load still going is the run's, not the window's: it is waited for at exit.
TMainAdvisor::~TMainAdvisor() = default;

void TMainAdvisor::Follow(const play::TGame& game) {
  if (game.GameSerial() == serial) return;
  serial = game.GameSerial();
  askedThisGame = false;
  for (auto& list : choices) list.clear();
  waiting.reset();
  shownAt.reset();
}

void TMainAdvisor::Take(std::shared_ptr<const strategy::TTable> ready) {
  table = std::move(ready);
  advisor = std::make_unique<strategy::TAdvisor>(*table);
  tableState = TTableState::Ready;
}

void TMainAdvisor::Value() {
  for (auto& list : choices) {
    for (TMadeChoice& made : list) {
      if (made.valued) continue;
      made.valued = true;
      strategy::TPosition position = made.before;
      if (made.chosen.kind == strategy::TChoiceKind::Hold) position.held = made.chosen.held;
      try {
        const strategy::TAdvice advice = advisor->Advise(position);
        made.best = advice.choices.front();
        made.bestTotal = made.best.total;
        if (made.chosen.kind == strategy::TChoiceKind::Hold) {
          made.known = advice.holdsValued;
          made.chosenTotal = advice.holdsTotal;
        } else {
          const auto entry =
              std::find_if(advice.choices.begin(), advice.choices.end(), [&](const strategy::TChoice& c) {
                return c.kind == strategy::TChoiceKind::Enter && c.category == made.chosen.category;
              });
          made.known = entry != advice.choices.end();
          if (made.known) {
            made.chosen.points = entry->points;
            made.chosenTotal = entry->total;
          }
        }
      } catch (const std::invalid_argument&) {
        // A sheet no game of these rules reaches has nothing to measure against.
        made.known = false;
      }
    }
  }
}

void TfrmMain::StartAdviceTable() {
  TMainAdvisor& a = *FAdvisor;
  // A game against the computer may have it here already: advice comes at once.
  if (strategytable::TTablePtr table = strategytable::Ready()) return a.Take(std::move(table));
  a.tableState = TMainAdvisor::TTableState::Building;
  strategytable::WhenReady(this, [this](strategytable::TTablePtr table) { AdviceTableBuilt(std::move(table)); });
}

void TfrmMain::AdviceTableBuilt(std::shared_ptr<const strategy::TTable> Table) {
  TMainAdvisor& a = *FAdvisor;
  // The end of a game may have taken the table already, before this call came.
  if (a.tableState != TMainAdvisor::TTableState::Building) return;
  if (!Table) {
    a.reviewWaiting = false;
    a.tableState = TMainAdvisor::TTableState::Absent;
    a.waiting.reset();
    ShowAdvice();
    return;
  }
  a.Take(std::move(Table));
  // Advice asked for a moment since gone is not forced on the player.
  const bool stillThere = a.waiting && *a.waiting == AdvicePointOf(*FGame);
  a.waiting.reset();
  if (a.reviewWaiting) ShowReview();
  else if (stillThere) GiveAdvice();
  else ShowAdvice();
}

// Each choice is kept from the game as it is made; nothing is valued until
// the player asks, so a game without advice never touches the table.
void TfrmMain::RecordRoll() {
  const play::TGame& game = *FGame;
  // The turn's first roll is no choice; a roll the game refuses is none either.
  if (game.RollsTaken() < 1 || !play::RollAllowed(game) || play::AllDiceHeld(game)) return;
  strategy::TChoice chosen;
  chosen.kind = strategy::TChoiceKind::Hold;
  chosen.held = game.Holds();
  RecordChoice(chosen);
}

void TfrmMain::RecordEntry(std::uint8_t Category) {
  strategy::TChoice chosen;
  chosen.kind = strategy::TChoiceKind::Enter;
  chosen.category = Category;
  RecordChoice(chosen);
}

void TfrmMain::RecordChoice(const strategy::TChoice& Chosen) {
  const play::TGame& game = *FGame;
  // The computer's play is not the player's to learn from.
  if (IsComputer(game.CurrentPlayer())) return;
  FAdvisor->Follow(game);
  TMadeChoice made;
  made.before = strategy::PositionOf(game);
  made.turn = made.before.turnsTaken + 1;
  made.chosen = Chosen;
  FAdvisor->choices[static_cast<std::size_t>(game.CurrentPlayer())].push_back(made);
}

// The advisor on screen: asked by the H key or the window's context menu, it
// marks the dice it would hold, puts the category cursor's ring on the entry
// it would make, and says its choice over the dice and to a screen reader.
// Its controls are made the first time it is asked, so a window whose player
// never asks is the window as it always was.
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <stdexcept>

#include "play/Choice.h"
#include "play/Turns.h"
#include "ui/Main.h"
#include "ui/mainwindow/AdviceTexts.h"
#include "ui/mainwindow/Advisor.h"
#include "ui/mainwindow/Controls.h"
#include "widgets/Accessible.h"
#include "widgets/Controls.h"
#include "widgets/Dialogs.h"
#include "widgets/Fonts.h"

namespace {
// The mark stands this far outside the hold bar, so that a bar held and
// advised shows both.
constexpr int kAdviceMargin = 2;
}  // namespace

void TfrmMain::MakeAdviceControls() {
  if (FUi->lblAdvice) return;
  // Above the dice, where the panel is otherwise empty.
  FUi->lblAdvice = widgets::MakeLabel(FUi->pnlDice, QString(), QRect(12, 2, 441, 44),
                                      widgets::LayoutFont(widgets::kTahoma, 13, true), QColor(), Qt::AlignCenter);
  FUi->lblAdvice->setWordWrap(true);
  FUi->lblAdvice->hide();
  const QColor mark = palette().color(QPalette::Highlight);
  for (int i = 1; i <= kDiceCount; ++i) {
    auto* bar = new widgets::TShape(FUi->pnlDice, mark, mark);
    const QRect hold = FUi->FHoldShapes[i]->geometry();
    bar->setGeometry(hold.adjusted(-kAdviceMargin, -kAdviceMargin, kAdviceMargin, kAdviceMargin));
    bar->stackUnder(FUi->FHoldShapes[i]);
    bar->hide();
    FUi->FAdviceShapes[i] = bar;
  }
}

bool TfrmMain::AdviceAllowed() const {
  const play::TGame& game = *FGame;
  return play::GameInProgress(game) && !game.Rolling() && game.TurnNumber() >= 1 && !ComputerPlays();
}

void TfrmMain::AskAdvice() {
  TMainAdvisor& a = *FAdvisor;
  a.Follow(*FGame);
  if (FGame->GameOver()) return ShowReview();
  if (!AdviceAllowed()) return AnnounceRefusal();
  a.askedThisGame = true;
  MakeAdviceControls();
  if (a.tableState == TMainAdvisor::TTableState::Absent) StartAdviceTable();
  if (a.tableState == TMainAdvisor::TTableState::Building) {
    a.waiting = AdvicePointOf(*FGame);
    //: over the dice and to a screen reader, while the advisor's table is made (a second or two, once)
    a.text = tr("Working out the best play…");
    ShowAdvice();
    widgets::Announce(this, a.text);
    return;
  }
  GiveAdvice();
}

void TfrmMain::GiveAdvice() {
  TMainAdvisor& a = *FAdvisor;
  a.Value();
  try {
    a.advice = a.advisor->Advise(strategy::PositionOf(*FGame));
  } catch (const std::invalid_argument&) {
    ShowAdvice();  // a sheet no game reaches: nothing to advise
    return;
  }
  const auto& mine = a.choices[static_cast<std::size_t>(FGame->CurrentPlayer())];
  a.text = AdviceText(a.advice, mine.empty() ? nullptr : &mine.back());
  a.shownAt = AdvicePointOf(*FGame);

  const strategy::TChoice& best = a.advice.choices.front();
  if (best.kind == strategy::TChoiceKind::Enter) {
    // The ring goes where the advice would enter, and S enters there.
    for (int step = 0; step < kCategoryCount && play::CategoryCursor(*FGame) != best.category; ++step)
      play::MoveCategoryCursor(*FGame, 1);
    FCursorShown = true;
    PlaceCategoryCursor();
  }
  ShowAdvice();
  widgets::Announce(this, a.text);
}

// After every step: advice given for another moment goes.
void TfrmMain::ShowAdvice() {
  TMainAdvisor& a = *FAdvisor;
  if (!FUi->lblAdvice) return;
  const TAdvicePoint now = AdvicePointOf(*FGame);
  if (a.waiting && *a.waiting != now) a.waiting.reset();
  if (a.shownAt && *a.shownAt != now) a.shownAt.reset();
  const bool waiting = a.waiting.has_value() || a.reviewWaiting;
  FUi->lblAdvice->setText(a.shownAt || waiting ? a.text : QString());
  FUi->lblAdvice->setVisible(a.shownAt || waiting);
  const bool holds = a.shownAt && a.advice.choices.front().kind == strategy::TChoiceKind::Hold;
  for (int i = 1; i <= kDiceCount; ++i)
    FUi->FAdviceShapes[i]->setVisible(holds && a.advice.choices.front().held[static_cast<std::size_t>(i - 1)]);
}

std::unique_ptr<QMenu> TfrmMain::MakeAdviceMenu() {
  auto menu = std::make_unique<QMenu>(this);
  //: the main window's context menu: advice for the dice now (the H key)
  QAction* advise = menu->addAction(tr("Advise"), this, &TfrmMain::AskAdvice);
  // The key is shown, not bound: the window's own H would make it ambiguous.
  advise->setText(advise->text() + QLatin1Char('\t') + QKeySequence(Qt::Key_H).toString(QKeySequence::NativeText));
  advise->setEnabled(AdviceAllowed());
  //: the main window's context menu: the choices of this game so far against the best play
  QAction* review = menu->addAction(tr("Review my play"), this, &TfrmMain::ShowReview);
  FAdvisor->Follow(*FGame);
  bool any = false;
  for (const auto& list : FAdvisor->choices) any = any || !list.empty();
  review->setEnabled(any);
  return menu;
}

void TfrmMain::contextMenuEvent(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menu = MakeAdviceMenu();
  // From the keyboard the event comes from the focus sink, below the window's
  // edge: the menu opens over the dice instead.
  const QPoint at = event->reason() == QContextMenuEvent::Keyboard
                        ? FUi->pnlDice->mapToGlobal(FUi->pnlDice->rect().center())
                        : event->globalPos();
  menu->exec(at);
}

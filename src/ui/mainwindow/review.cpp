// The review of a game's choices against the best play: asked from the
// context menu at any moment, and shown at the end of a game in which the
// player asked for advice, before the game asks about the next one.
#include "play/Turns.h"
#include "ui/Main.h"
#include "ui/StrategyTable.h"
#include "ui/mainwindow/AdviceTexts.h"
#include "ui/mainwindow/Advisor.h"
#include "widgets/Accessible.h"
#include "widgets/Dialogs.h"

void TfrmMain::ShowReview() {
  TMainAdvisor& a = *FAdvisor;
  a.Follow(*FGame);
  if (a.tableState == TMainAdvisor::TTableState::Absent) StartAdviceTable();
  if (a.tableState != TMainAdvisor::TTableState::Ready) {
    MakeAdviceControls();
    a.reviewWaiting = true;
    //: over the dice and to a screen reader, while the advisor's table is made (a second or two, once)
    a.text = tr("Working out the best play…");
    ShowAdvice();
    widgets::Announce(this, a.text);
    return;
  }
  a.reviewWaiting = false;
  a.Value();
  QString text;
  for (int p = 0; p < FGame->PlayerCount(); ++p) {
    if (!text.isEmpty()) text += QStringLiteral("\r\r");
    text += ReviewText(PlayerName(p), a.choices[static_cast<std::size_t>(p)]);
  }
  ShowAdvice();
  widgets::ShowMessage(text);
}

void TfrmMain::OfferReview() {
  TMainAdvisor& a = *FAdvisor;
  a.Follow(*FGame);
  if (!a.askedThisGame) return;
  // Asked a moment ago, the table may still be on its way: it is a second or two at most.
  if (a.tableState == TMainAdvisor::TTableState::Building) AdviceTableBuilt(strategytable::Wait());
  if (a.tableState == TMainAdvisor::TTableState::Ready) ShowReview();
}

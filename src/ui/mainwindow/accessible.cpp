// The main window as a screen reader reads it: what each control is, and
// names that say what the screen shows (the faces, the holds, what a cell
// holds or would score), kept in step with the game so that every change is
// announced where it happens.
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "play/Game.h"
#include "play/Table.h"
#include "rules/Sheet.h"
#include "ui/Main.h"
#include "ui/mainwindow/CategoryLabel.h"
#include "ui/mainwindow/Controls.h"
#include "ui/mainwindow/Edit.h"
#include "ui/mainwindow/FaceWord.h"
#include "widgets/Accessible.h"
#include "widgets/Controls.h"

using widgets::SetAccessibleName;
using widgets::SetAccessibleRole;
using widgets::SetAccessibleText;

namespace {
// A total as its cell shows it: nothing until its section has an entry.
QString TotalName(const QString& label, bool shown, int value) {
  //: screen reader name of a total on the sheet; %1 is its name ("Upper total"), %2 its value or "none"
  return QCoreApplication::translate("TfrmMain", "%1: %2")
      .arg(label, shown ? QString::number(value)
                        //: screen reader: a total with nothing in it yet
                        : QCoreApplication::translate("TfrmMain", "none"));
}
// A half of the sheet as a reader hears it on entering it: "Upper section, total: 23".
QString SectionName(const QString& section, bool shown, int total) {
  //: screen reader name of a half of the score sheet; %1 is its name ("Upper section"), %2 its total or "none"
  return QCoreApplication::translate("TfrmMain", "%1, total: %2")
      .arg(section, shown ? QString::number(total) : QCoreApplication::translate("TfrmMain", "none"));
}
}  // namespace

void TfrmMain::NameControls() {
  SetAccessibleRole(this, QAccessible::Window);
  //: screen reader names of the main window's groups
  const std::pair<widgets::TPanel*, QString> panels[] = {
      {FUi->Panel1, tr("Current player")}, {FUi->pnlOtherPlayer, tr("Other player")}, {FUi->Panel5, tr("Rolls")},
      {FUi->Panel2, tr("Upper section")},  {FUi->Panel3, tr("Lower section")},        {FUi->pnlDice, tr("Dice")}};
  // The sheet's halves are named again with their totals (RefreshSheetNames).
  for (const auto& [panel, name] : panels) {
    SetAccessibleRole(panel, QAccessible::Grouping);
    SetAccessibleName(panel, name);
  }

  // The cells are displays the player presses to choose a category; the
  // totals are read only.
  for (TEdit* cell : FUi->FCells) SetAccessibleRole(cell, QAccessible::Button);
  const std::vector<TEdit*> totals{FUi->edtUTotalScore, FUi->edtUBonus,     FUi->edtUTotal,
                                   FUi->edtUpperTotal,  FUi->edtLowerTotal, FUi->edtGrandTotal};
  for (TEdit* total : totals) SetAccessibleRole(total, QAccessible::StaticText);
  FUi->edtUBonus->setAccessibleDescription(tr("If total score is 63 or higher"));
  // The row names and the upper rows' rules say what the cells' names say:
  // a reader entering a section hears its name and total, not each of them.
  // A rule stays on the screen for review, not on the cell, where it would
  // be read at every move of the cursor.
  widgets::SetAccessibleLabelFor(FUi->Label1, FUi->Panel2);
  widgets::SetAccessibleLabelFor(FUi->Label2, FUi->Panel3);
  for (widgets::TPanel* section : {FUi->Panel2, FUi->Panel3})
    for (QLabel* label : section->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
      const int middle = label->geometry().center().y();
      for (TEdit* cell : section->findChildren<TEdit*>(QString(), Qt::FindDirectChildrenOnly))
        if (middle >= cell->y() && middle < cell->y() + cell->height())
          widgets::SetAccessibleLabelFor(label, cell, std::find(totals.begin(), totals.end(), cell) != totals.end());
    }

  SetAccessibleRole(FUi->imgDiceRoll, QAccessible::Button);
  widgets::SetAccessibleKey(FUi->imgDiceRoll, QStringLiteral("R"));
  for (int i = 1; i <= kDiceCount; ++i) {
    SetAccessibleRole(FUi->FDiceImages[i], QAccessible::CheckBox);
    widgets::SetAccessibleKey(FUi->FDiceImages[i], QString::number(i));
  }

  // The glyph buttons say what their tooltips say.
  for (QPushButton* button : {FUi->btnUndo, FUi->btnHighScores, FUi->btnMute, FUi->btnAbout})
    SetAccessibleName(button, button->toolTip());
  widgets::SetAccessibleUnseen(FUi->Button1);
  RefreshAccessibleNames();
}

void TfrmMain::RefreshAccessibleNames() {
  if (!FUi->FCells[0]) return;  // the controls are not wired yet
  RefreshDiceNames();
  RefreshSheetNames();
  //: screen reader: the state of the sound button, also said (with a full stop) when it changes
  const QString sound = pMute ? tr("Sound is off") : tr("Sound is on");
  // The switch is said wherever the focus is, once it has been told at all,
  // and once: on the button itself its new description may say it already.
  QPushButton* mute = FUi->btnMute;
  if (!mute->accessibleDescription().isEmpty() && mute->accessibleDescription() != sound &&
      !widgets::DescriptionChangeIsHeard(mute))
    widgets::Announce(this, sound + QLatin1Char('.'));
  SetAccessibleText(mute, mute->toolTip(), sound);
}

void TfrmMain::RefreshDiceNames() {
  if (!FUi->FDiceImages[1]) return;
  const play::TGame& game = *FGame;
  for (int i = 1; i <= kDiceCount; ++i) {
    const bool held = game.Held(i);
    QString state;
    //: screen reader: the state of a die, in "Die %1: %2"
    if (game.Rolling() && FUi->FDiceTimers[i]->isActive()) state = tr("rolling");
    //: screen reader: the state of a die before the turn's first roll, in "Die %1: %2"
    else if (!play::DiceShown(game)) state = tr("not rolled");
    else state = FaceWord(game.Face(i));
    //: screen reader name of a die; %1 is a die number 1-5, %2 a face word ("four") or the die's state ("rolling")
    SetAccessibleName(FUi->FDiceImages[i], tr("Die %1: %2").arg(QString::number(i), state));
    widgets::SetAccessibleChecked(FUi->FDiceImages[i], held);
    SetAccessibleName(FUi->FHoldButtons[i], held
                                                //: screen reader name of the button under a die; %1 is a die number 1-5
                                                ? tr("Release die %1").arg(i)
                                                //: screen reader name of the button under a die; %1 is a die number 1-5
                                                : tr("Hold die %1").arg(i));
  }

  QString next;
  //: screen reader description of the ROLL picture
  if (game.GameOver()) next = tr("Game over");
  //: screen reader description of the ROLL picture
  else if (game.Rolling()) next = tr("The dice are rolling");
  //: screen reader description of the ROLL picture
  else if (game.RollsTaken() >= play::kRollsPerTurn) next = tr("No roll left this turn");
  //: screen reader description of the ROLL picture; %1 is the next roll 1-3, %2 the rolls a turn (3)
  else next = tr("Roll %1 of %2 comes next").arg(game.RollsTaken() + 1).arg(play::kRollsPerTurn);
  //: screen reader name of the ROLL picture, a button
  SetAccessibleText(FUi->imgDiceRoll, tr("Roll dice"), next);
}

void TfrmMain::RefreshSheetNames() {
  const play::TGame& game = *FGame;
  const TScoreColumn& column = play::Column(game, game.CurrentPlayer());
  // After a settled roll an open cell without a hint is worth nothing.
  const bool settled = play::Settled(game);
  for (int c = 0; c < kCategoryCount; ++c) {
    QString state;
    if (column[c] > 0) state = QString::number(column[c]);
    //: screen reader: a category cell's state, in "Fives: 0, scratched"
    else if (column[c] == 0) state = tr("0, scratched");
    //: screen reader: a category cell's state, in "Fives: open, would score 15"; %1 the points
    else if (game.Hints()[c] >= 0) state = tr("open, would score %1").arg(game.Hints()[c]);
    //: screen reader: a category cell's state after a roll that scores nothing there
    else if (settled) state = tr("open, would score 0");
    //: screen reader: a category cell's state before the turn's first roll
    else state = tr("open");
    //: screen reader name of a category cell; %1 is its label ("Fives"), %2 its state or points
    SetAccessibleName(FUi->FCells[c], tr("%1: %2").arg(CategoryLabel(c), state));
  }
  const int p = game.CurrentPlayer();
  const bool upper = ColumnHasUpperEntry(column);
  const bool lower = ColumnHasLowerEntry(column);
  const int upperTotal = UpperSum(p) + UpperBonus(p);
  //: screen reader names of the score sheet's halves, with their totals, in "Upper section, total: 23"
  SetAccessibleName(FUi->Panel2, SectionName(tr("Upper section"), upper, upperTotal));
  SetAccessibleName(FUi->Panel3, SectionName(tr("Lower section"), lower, LowerSum(p)));
  //: screen reader names of the sheet's totals, in "Upper total: 23"
  SetAccessibleName(FUi->edtUTotalScore, TotalName(tr("Upper section total"), upper, UpperSum(p)));
  SetAccessibleName(FUi->edtUBonus, TotalName(tr("Bonus"), UpperBonus(p) > 0, UpperBonus(p)));
  SetAccessibleName(FUi->edtUTotal, TotalName(tr("Upper total"), upper, upperTotal));
  SetAccessibleName(FUi->edtUpperTotal, TotalName(tr("Upper total, repeated"), upper, upperTotal));
  SetAccessibleName(FUi->edtLowerTotal, TotalName(tr("Lower total"), lower, LowerSum(p)));
  SetAccessibleName(FUi->edtGrandTotal, TotalName(tr("Grand total"), upper || lower, GrandTotal(p)));
  PlaceCategoryCursor();
}

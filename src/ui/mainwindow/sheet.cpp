// The score sheet on screen: entries, hints and the section totals of the
// player whose turn it is.
#include <QLabel>

#include "play/Choice.h"
#include "play/Turns.h"
#include "ui/Main.h"
#include "ui/mainwindow/Controls.h"
#include "ui/mainwindow/Edit.h"
#include "widgets/Colors.h"
#include "widgets/Controls.h"
#include "widgets/Names.h"

namespace {
void PaintCell(TEdit* cell, const QString& text, const QColor& textColor, const QColor& background,
               Qt::CursorShape cursor) {
  cell->setText(text);
  QPalette pal = cell->palette();
  pal.setColor(QPalette::Text, textColor);
  pal.setColor(QPalette::Base, background);
  cell->setPalette(pal);
  cell->setCursor(cursor);
}

QString Shown(bool shown, int value) { return shown ? QString::number(value) : QString(); }
}  // namespace

void TfrmMain::ResetScoreSheet() { play::ClearSheet(*FGame); }

// The hints gone from the sheet; the tests' way to set a scene between rolls.
void TfrmMain::ClearHints() {
  play::ClearHints(*FGame);
  RefreshScoreSheet();
}

int TfrmMain::UpperSum(int Player) const { return ColumnUpperSum(play::Column(*FGame, Player)); }
int TfrmMain::UpperBonus(int Player) const { return ColumnUpperBonus(play::Column(*FGame, Player)); }
int TfrmMain::LowerSum(int Player) const { return ColumnLowerSum(play::Column(*FGame, Player)); }
int TfrmMain::GrandTotal(int Player) const { return ColumnGrandTotal(play::Column(*FGame, Player)); }

QString TfrmMain::PlayerName(int Player) const { return QString::fromStdU16String(FGame->Name(Player)); }

QString TfrmMain::PlayerSummary(int Player) const { return NamedSummary(Player).text; }

widgets::TNamedText TfrmMain::NamedSummary(int Player) const {
  // The name goes in last and as it is: a "%1" in it is no placeholder.
  return widgets::PlaceName(
      //: side panel of a game for two, Tahoma 13 px bold, two lines in 127 px, keep the line break; %1 the player's
      //: number, %2 the name (shortened when long), %3 the total
      tr("Player %1\r%2 - %3")
          .arg(QString::number(Player + 1), QStringLiteral("%2"), QString::number(GrandTotal(Player))),
      PlayerName(Player));
}

void TfrmMain::RefreshScoreSheet() {
  const int p = FGame->CurrentPlayer() == 0 ? 0 : 1;
  const TScoreColumn& column = play::Column(*FGame, p);
  const TScoreColumn& hints = FGame->Hints();
  for (int c = 0; c < kCategoryCount; ++c) {
    if (column[c] < 0)
      PaintCell(FUi->FCells[c], hints[c] >= 0 ? QString::number(hints[c]) : QString(), FFontHintColor,
                widgets::clWindow(), Qt::PointingHandCursor);
    else PaintCell(FUi->FCells[c], QString::number(column[c]), FFontSetColor, widgets::clBtnFace(), Qt::ArrowCursor);
  }

  const bool upper = ColumnHasUpperEntry(column);
  const bool lower = ColumnHasLowerEntry(column);
  const int upperTotal = UpperSum(p) + UpperBonus(p);
  FUi->edtUTotalScore->setText(Shown(upper, UpperSum(p)));
  FUi->edtUBonus->setText(Shown(UpperBonus(p) > 0, UpperBonus(p)));
  FUi->edtUTotal->setText(Shown(upper, upperTotal));
  FUi->edtUpperTotal->setText(Shown(upper, upperTotal));
  FUi->edtLowerTotal->setText(Shown(lower, LowerSum(p)));
  FUi->edtGrandTotal->setText(Shown(upper || lower, GrandTotal(p)));
  RefreshAccessibleNames();
}

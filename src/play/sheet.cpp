/*
 * Draws the current player's score column into the sheet's cells and total boxes, and sums either
 * player's column for the captions. A negative entry marks an open category, which shows its hint
 * if there is one. A changed score or hint appears once RefreshScoreSheet runs; ClearHints calls
 * it, ResetScoreSheet does not.
 */
#include <QLabel>

#include "platform/Colors.h"
#include "ui/Main.h"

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

// Draws nothing itself: NewGame then selects the first player, and StartTurn paints the empty
// sheet through ClearHints.
void TfrmMain::ResetScoreSheet() {
  for (TScoreColumn& column : FScores) column.fill(kEmpty);
  FHints.fill(kEmpty);
}

void TfrmMain::ClearHints() {
  FHints.fill(kEmpty);
  RefreshScoreSheet();
}

// Any index but 0 is the second player, as PlayerName has it.
int TfrmMain::UpperSum(int Player) const { return ColumnUpperSum(FScores[Player == 0 ? 0 : 1]); }
int TfrmMain::UpperBonus(int Player) const { return ColumnUpperBonus(FScores[Player == 0 ? 0 : 1]); }
int TfrmMain::LowerSum(int Player) const { return ColumnLowerSum(FScores[Player == 0 ? 0 : 1]); }
int TfrmMain::GrandTotal(int Player) const { return ColumnGrandTotal(FScores[Player == 0 ? 0 : 1]); }

QString TfrmMain::PlayerName(int Player) const { return Player == 0 ? pPlayer1 : pPlayer2; }

QString TfrmMain::PlayerSummary(int Player) const {
  return QStringLiteral("Player %1\r%2 - %3").arg(Player + 1).arg(PlayerName(Player)).arg(GrandTotal(Player));
}

void TfrmMain::RefreshScoreSheet() {
  const int p = FCurrentPlayer == 0 ? 0 : 1;
  const TScoreColumn& column = FScores[p];
  for (int c = 0; c < kCategoryCount; ++c) {
    // A scored 0 is a filled cell and shows "0"; an open cell with a hint of 0 shows it too, in
    // the hint colour.
    if (column[c] < 0)
      PaintCell(FCells[c], FHints[c] >= 0 ? QString::number(FHints[c]) : QString(), FFontHintColor,
                platform::clWindow(), Qt::PointingHandCursor);
    else
      PaintCell(FCells[c], QString::number(column[c]), FFontSetColor, platform::clBtnFace(), Qt::ArrowCursor);
  }

  // A total stays blank until its part has an entry, so a lone scored 0 gives "0" rather than
  // nothing.
  const bool upper = ColumnHasUpperEntry(column);
  const bool lower = ColumnHasLowerEntry(column);
  const int upperTotal = UpperSum(p) + UpperBonus(p);
  edtUTotalScore->setText(Shown(upper, UpperSum(p)));
  // Unlike the sums, the bonus stays blank at 0 even when the upper part has entries.
  edtUBonus->setText(Shown(UpperBonus(p) > 0, UpperBonus(p)));
  edtUTotal->setText(Shown(upper, upperTotal));
  edtUpperTotal->setText(Shown(upper, upperTotal));
  edtLowerTotal->setText(Shown(lower, LowerSum(p)));
  edtGrandTotal->setText(Shown(upper || lower, GrandTotal(p)));
}

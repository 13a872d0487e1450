// The main window as a screen reader reads it: what each control is, and
// names that say what the screen shows (the faces, the holds, what a cell
// holds or would score), kept in step with the game so that every change is
// announced where it happens.
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "play/Game.h"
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
// A total as its cell shows it: empty until its section has an entry.
QString TotalName(const QString& label, const TEdit* cell) {
  return label + QStringLiteral(": ") + (cell->text().isEmpty() ? QStringLiteral("none") : cell->text());
}
}  // namespace

void TfrmMain::NameControls() {
  SetAccessibleRole(this, QAccessible::Window);
  const std::pair<widgets::TPanel*, const char*> panels[] = {
      {FUi->Panel1, "Current player"}, {FUi->pnlOtherPlayer, "Other player"}, {FUi->Panel5, "Rolls"},
      {FUi->Panel2, "Upper section"},  {FUi->Panel3, "Lower section"},        {FUi->pnlDice, "Dice"}};
  for (const auto& [panel, name] : panels) {
    SetAccessibleRole(panel, QAccessible::Grouping);
    SetAccessibleName(panel, QString::fromLatin1(name));
  }

  // The cells are displays the player presses to choose a category; the
  // totals are read only.
  for (TEdit* cell : FUi->FCells) SetAccessibleRole(cell, QAccessible::Button);
  for (int c = 0; c < kUpperCount; ++c) {
    const std::string_view description = kUpperDescriptions[static_cast<std::size_t>(c)];
    FUi->FCells[c]->setAccessibleDescription(
        QString::fromUtf8(description.data(), static_cast<qsizetype>(description.size())));
  }
  for (TEdit* total : {FUi->edtUTotalScore, FUi->edtUBonus, FUi->edtUTotal, FUi->edtUpperTotal, FUi->edtLowerTotal,
                       FUi->edtGrandTotal})
    SetAccessibleRole(total, QAccessible::StaticText);
  FUi->edtUBonus->setAccessibleDescription(QStringLiteral("If total score is 63 or higher"));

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
  const QString sound = pMute ? QStringLiteral("Sound is off") : QStringLiteral("Sound is on");
  // The switch is said wherever the focus is, once it has been told at all.
  QPushButton* mute = FUi->btnMute;
  if (!mute->accessibleDescription().isEmpty() && mute->accessibleDescription() != sound)
    widgets::Announce(this, sound + QLatin1Char('.'));
  SetAccessibleText(mute, mute->toolTip(), sound);
}

void TfrmMain::RefreshDiceNames() {
  if (!FUi->FDiceImages[1]) return;
  const play::TGame& game = *FGame;
  for (int i = 1; i <= kDiceCount; ++i) {
    const bool held = game.Held(i);
    QString state;
    if (game.Rolling() && FUi->FDiceTimers[i]->isActive()) state = QStringLiteral("rolling");
    else if (game.RollsTaken() == 0 && !game.Rolling()) state = QStringLiteral("not rolled");
    else state = FaceWord(game.Face(i));
    SetAccessibleName(FUi->FDiceImages[i], QStringLiteral("Die %1: ").arg(i) + state);
    widgets::SetAccessibleChecked(FUi->FDiceImages[i], held);
    SetAccessibleName(FUi->FHoldButtons[i],
                      (held ? QStringLiteral("Release die %1") : QStringLiteral("Hold die %1")).arg(i));
  }

  QString next;
  if (game.GameOver()) next = QStringLiteral("Game over");
  else if (game.Rolling()) next = QStringLiteral("The dice are rolling");
  else if (game.RollsTaken() >= play::kRollsPerTurn) next = QStringLiteral("No roll left this turn");
  else next = QStringLiteral("Roll %1 of %2 comes next").arg(game.RollsTaken() + 1).arg(play::kRollsPerTurn);
  SetAccessibleText(FUi->imgDiceRoll, QStringLiteral("Roll dice"), next);
}

void TfrmMain::RefreshSheetNames() {
  if (FSheetNamesOnHold) return;
  const play::TGame& game = *FGame;
  const TScoreColumn& column = play::Column(game, game.CurrentPlayer());
  // After a settled roll an open cell without a hint is worth nothing.
  const bool settled = game.RollsTaken() > 0 && !game.Rolling();
  for (int c = 0; c < kCategoryCount; ++c) {
    QString state;
    if (column[c] > 0) state = QString::number(column[c]);
    else if (column[c] == 0) state = QStringLiteral("0, scratched");
    else if (game.Hints()[c] >= 0) state = QStringLiteral("open, would score %1").arg(game.Hints()[c]);
    else if (settled) state = QStringLiteral("open, would score 0");
    else state = QStringLiteral("open");
    SetAccessibleName(FUi->FCells[c], CategoryLabel(c) + QStringLiteral(": ") + state);
  }
  SetAccessibleName(FUi->edtUTotalScore, TotalName(QStringLiteral("Upper section total"), FUi->edtUTotalScore));
  SetAccessibleName(FUi->edtUBonus, TotalName(QStringLiteral("Bonus"), FUi->edtUBonus));
  SetAccessibleName(FUi->edtUTotal, TotalName(QStringLiteral("Upper total"), FUi->edtUTotal));
  SetAccessibleName(FUi->edtUpperTotal, TotalName(QStringLiteral("Upper total, repeated"), FUi->edtUpperTotal));
  SetAccessibleName(FUi->edtLowerTotal, TotalName(QStringLiteral("Lower total"), FUi->edtLowerTotal));
  SetAccessibleName(FUi->edtGrandTotal, TotalName(QStringLiteral("Grand total"), FUi->edtGrandTotal));
  PlaceCategoryCursor();
}

// Every window as the layout places it, from the left, and mirrored within
// each parent for a language read from right to left: each box as far from
// its parent's right edge as the layout puts it from the left.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "store/PlayerNames.h"
#include "support/Fixture.h"
#include "support/MainProbe.h"
#include "ui/HighScores.h"
#include "ui/Main.h"
#include "ui/New.h"
#include "ui/mainwindow/Controls.h"
#include "widgets/Mirror.h"

namespace {

struct TPlaced {
  const QWidget* control;
  QRect fromLeft;  // as the layout gives it, in the parent
};

class MirroredLayout : public MainWindowTest, public ::testing::WithParamInterface<Qt::LayoutDirection> {
 protected:
  void SetUp() override {
    FDirection = QGuiApplication::layoutDirection();
    QGuiApplication::setLayoutDirection(GetParam());
    MainWindowTest::SetUp();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    QGuiApplication::setLayoutDirection(FDirection);
  }

  bool Mirrored() const { return GetParam() == Qt::RightToLeft; }

  // The box as the reader's direction places it.
  QRect Read(const QWidget* control, const QRect& fromLeft) const {
    if (!Mirrored()) return fromLeft;
    const int width = control->parentWidget()->width();
    return {width - fromLeft.x() - fromLeft.width(), fromLeft.y(), fromLeft.width(), fromLeft.height()};
  }

  void ExpectPlaced(const std::vector<TPlaced>& table) const {
    for (const TPlaced& placed : table) {
      SCOPED_TRACE(placed.control->metaObject()->className());
      EXPECT_EQ(placed.control->geometry(), Read(placed.control, placed.fromLeft));
    }
  }

  // Where a text sized to itself begins: its left edge from the left, its
  // right edge from the right.
  int StartEdge(const QWidget* control) const {
    return Mirrored() ? control->parentWidget()->width() - 1 - control->geometry().right() : control->x();
  }

 private:
  Qt::LayoutDirection FDirection = Qt::LeftToRight;
};

TEST_P(MirroredLayout, TheMainWindowWithTheFirstDieOnTheReadingSide) {
  w = MakeMainWindow();
  EXPECT_EQ(widgets::IsMirrored(w.get()), Mirrored());
  const TMainControls& ui = Ui(w);
  ExpectPlaced({
      {ui.Panel1, {8, 8, 440, 41}},
      {ui.lblPlayerName, {12, 2, 415, 37}},
      {ui.pnlOtherPlayer, {454, 8, 133, 41}},
      {ui.Panel5, {593, 8, 185, 41}},
      {ui.Panel2, {8, 55, 217, 406}},
      {ui.Panel3, {231, 55, 217, 406}},
      {ui.edtOne, {162, 48, 41, 27}},
      {ui.edtUTotal, {162, 365, 41, 31}},
      {ui.edtGrandTotal, {162, 366, 41, 28}},
      {ui.pnlDice, {454, 55, 465, 364}},
      {ui.imgDice1, {17, 48, 76, 76}},
      {ui.imgDice5, {371, 48, 76, 76}},
      {ui.shpDice1, {22, 126, 66, 4}},
      {ui.spdDice1, {24, 137, 65, 27}},
      {ui.spdDice5, {377, 137, 65, 27}},
      {ui.imgDiceRoll, {195, 224, 76, 76}},
      {ui.btnClearHolds, {24, 224, 129, 30}},
      {ui.btnNew, {613, 429, 147, 33}},
      {ui.btnHighScores, {783, 429, 41, 33}},
      {ui.btnAbout, {876, 429, 41, 33}},
      {ui.Button1, {616, 500, 75, 25}},
  });
  // Die 1 is read first: at the right, where the reading starts.
  EXPECT_EQ(ui.imgDice1->x() > ui.imgDice5->x(), Mirrored());
  // Every row name begins 12 px in from its panel's reading side.
  for (QWidget* panel : {ui.Panel2, ui.Panel3}) {
    for (const QLabel* label : panel->findChildren<QLabel*>()) {
      if (label->font().family() == QStringLiteral("Arial") && label->font().pixelSize() >= 16 &&
          label->isVisibleTo(panel)) {
        EXPECT_EQ(StartEdge(label), 12) << label->text().toStdString();
      }
    }
  }
}

TEST_P(MirroredLayout, TheNewGameDialogFieldsAndStartToo) {
  SavePlayerNames(QStringLiteral("Ann"), QStringLiteral("Bob"));
  TfrmNew dialog(w.get());
  ExpectPlaced({
      {dialog.GroupBox1, {80, 312, 441, 201}},
      {dialog.rdoPlayer1, {45, 40, 97, 17}},
      {dialog.rdoPlayer2, {45, 119, 97, 17}},
      {dialog.edtPlayer1, {173, 62, 241, 25}},
      {dialog.edtPlayer2, {173, 140, 241, 25}},
      {dialog.btnOK, {569, 335, 137, 33}},
  });
  EXPECT_EQ(StartEdge(dialog.Label1), 181);
  EXPECT_EQ(StartEdge(dialog.Label2), 181);
  // The version's text is aligned on the far side, and stays on it.
  EXPECT_EQ(Mirrored() ? dialog.Label3->x() : dialog.width() - 1 - dialog.Label3->geometry().right(), 749 - 741);
  EXPECT_EQ(dialog.rdoPlayer1->isRightToLeft(), Mirrored()) << "the circle on the reading side";
}

TEST_P(MirroredLayout, TheHighScoresWindowWideAndNarrow) {
  w->EnsureRegistryDefaults();
  ASSERT_NO_FATAL_FAILURE(PutHighScoreRow(1, QStringLiteral("Ann"), 187));
  ASSERT_NO_FATAL_FAILURE(PutHighScoreRow(2, QStringLiteral("Bob"), 55));
  TfrmHighScores scores(w.get());
  scores.btnClose->show();
  ExpectPlaced({
      {scores.pnlPlayerScore, {8, 8, 404, 49}},
      {scores.Panel1, {8, 62, 404, 423}},
      {scores.btnNewGame, {419, 15, 92, 33}},
      {scores.btnClose, {418, 63, 94, 33}},
  });
  for (int row : {1, 2}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(StartEdge(scores.FindRowLabel(QStringLiteral("lblHSName"), row)), 45);
    EXPECT_EQ(StartEdge(scores.FindRowLabel(QStringLiteral("lblHSDate"), row)), 274);
    // The scores keep the edge of their column's far side, under "Score".
    const QLabel* score = scores.FindRowLabel(QStringLiteral("lblHSVal"), row);
    EXPECT_EQ(Mirrored() ? score->x() : score->geometry().right() + 1, Mirrored() ? 404 - 235 : 235);
  }

  // The narrow window keeps the panels in view and cuts off the buttons,
  // on the side they stand.
  scores.SetOuterWidth(425);
  scores.show();
  const int frame = scores.frameGeometry().width() - scores.width();
  ASSERT_EQ(scores.width(), 425 - frame);
  for (const QWidget* panel : {static_cast<QWidget*>(scores.pnlPlayerScore), static_cast<QWidget*>(scores.Panel1)})
    EXPECT_EQ(Mirrored() ? scores.width() - 1 - panel->geometry().right() : panel->x(), 8);
  // As much of each button peeps in at the window's far edge as the layout
  // leaves it from the left.
  for (const QWidget* button : {scores.btnNewGame, scores.btnClose}) {
    const QRect shown = scores.rect().intersected(button->geometry());
    EXPECT_EQ(shown.width(), std::max(0, scores.width() - (button == scores.btnClose ? 418 : 419)));
    EXPECT_EQ(shown.x() == 0, Mirrored() && !shown.isEmpty()) << "at the far edge";
  }
}

INSTANTIATE_TEST_SUITE_P(Directions, MirroredLayout, ::testing::Values(Qt::LeftToRight, Qt::RightToLeft),
                         [](const auto& info) {
                           return info.param == Qt::RightToLeft ? "RightToLeft" : "LeftToRight";
                         });

}  // namespace

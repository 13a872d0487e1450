// A game for two in a window read from right to left: the box between
// turns comes up 20 px in from the dice area's right edge, and a Latin name
// with a number in it reads as typed inside the sentences around it.
#include <gtest/gtest.h>
#include <QGuiApplication>

#include "test_game_fixture.h"
#include "ui/mainwindow/Controls.h"

namespace {

class MirroredTurns : public GameTest {
 protected:
  void SetUp() override {
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    GameTest::SetUp();
  }
  void TearDown() override {
    GameTest::TearDown();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  }
};

// First strong isolate ... pop directional isolate: "2 Bob" keeps its order.
QString Isolated(const char* name) { return QChar(0x2068) + QString::fromUtf8(name) + QChar(0x2069); }

TEST_F(MirroredTurns, TheBoxBetweenTurnsHangsFromTheReadingSideAndNamesKeepTheirOrder) {
  ASSERT_TRUE(w->isRightToLeft());
  StartGame(QStringLiteral("Ann"), QStringLiteral("2 Bob"));
  EXPECT_EQ(Ui(w).lblPlayerName->text(), QStringLiteral("Player 1 - ") + Isolated("Ann"));
  Settle({2, 2, 3, 5, 6}, 3);
  dialogs.Expect(Kind::Custom, QStringLiteral("Player 2 - ") + Isolated("2 Bob") + QStringLiteral("'s Turn"));
  w->edtChanceClick();
  ASSERT_EQ(dialogs.Pending(), 0);
  const widgets::TBoxRequest& box = dialogs.Shown().back();
  ASSERT_TRUE(box.position.has_value());
  const QRect dice = Ui(w).pnlDice->geometry();
  EXPECT_EQ(*box.position, w->frameGeometry().topLeft() + QPoint(dice.right() + 1 - 20, dice.y() + 121));
  EXPECT_EQ(Ui(w).lblOtherPlayer->text(), QStringLiteral("Player 1\n") + Isolated("Ann") + QStringLiteral(" - 18"));
}

}  // namespace

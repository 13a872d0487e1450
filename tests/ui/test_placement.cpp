#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "support/Fixture.h"
#include "ui/Main.h"
#include "ui/Placement.h"

namespace {

class Placement : public QuintaroTest {};

// Centred where it fits; where it does not, the title bar and the first
// controls stay on the screen and only the far edge goes off it.
TEST_F(Placement, AWindowLargerThanTheScreenKeepsItsTopLeftOnIt) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    QSize size;
    QPoint expected;
  };
  const QSize small(area.width() / 2, area.height() / 2);
  const Case cases[] = {
      {small, area.center() - QPoint(small.width() / 2, small.height() / 2)},
      {QSize(area.width() + 300, area.height() / 2), QPoint(area.left(), area.center().y() - area.height() / 4)},
      {QSize(area.width() / 2, area.height() + 300), QPoint(area.center().x() - area.width() / 4, area.top())},
      {QSize(area.width() * 3, area.height() * 3), area.topLeft()},
  };
  for (const Case& c : cases) {
    QWidget window;
    window.setFixedSize(c.size);
    CentreOnScreen(&window);
    EXPECT_EQ(window.pos(), c.expected) << c.size.width() << "x" << c.size.height();
  }
}

// The offscreen screen (800 x 600) is narrower than the main window, as a
// netbook's is: without the rule its left part, title bar included, is off it.
TEST_F(Placement, TheMainWindowOnANarrowScreenShowsItsLeftEdge) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  MainWindowPtr main = MakeMainWindow();
  ASSERT_GT(main->width(), area.width()) << "the screen is wide enough; nothing to show here";
  CentreOnScreen(main.get());
  EXPECT_EQ(main->x(), area.left());
  EXPECT_EQ(main->y(), area.center().y() - main->height() / 2);
}

}  // namespace

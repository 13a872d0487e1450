#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/FirstPaint.h"

namespace {

TEST(AfterFirstPaint, RunsOnceAfterAWindowHasBeenPaintedAndNotBefore) {
  int runs = 0;
  platform::AfterFirstPaint([&] { ++runs; });
  QWidget hidden;
  hidden.resize(40, 30);
  QApplication::processEvents();
  EXPECT_EQ(runs, 0) << "ran before anything was painted";

  QWidget window;
  window.resize(40, 30);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The work is posted behind the paint, not run inside it. The wait ends as
  // soon as it has run; its bound only stands for "never" on a busy machine.
  EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 10000));
  window.repaint();
  QApplication::processEvents();
  EXPECT_EQ(runs, 1);
}

}  // namespace

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <vector>

#include "widgets/FirstPaint.h"

namespace {

TEST(AfterFirstPaint, RunsOnceInOrderAfterAWindowHasBeenPaintedAndNotBefore) {
  std::vector<int> runs;
  bool ranInsidePaint = false;
  QWidget window;
  for (int work : {1, 2})
    widgets::AfterFirstPaint([&, work] {
      runs.push_back(work);
      ranInsidePaint = ranInsidePaint || window.testAttribute(Qt::WA_WState_InPaintEvent);
    });
  QWidget hidden;
  hidden.resize(40, 30);
  QApplication::processEvents();
  EXPECT_TRUE(runs.empty()) << "ran before anything was painted";

  window.resize(40, 30);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The wait ends as soon as the work has run; its bound only stands for
  // "never" on a busy machine.
  EXPECT_TRUE(QTest::qWaitFor([&] { return runs.size() == 2; }, 10000));
  window.repaint();
  QApplication::processEvents();
  EXPECT_EQ(runs, (std::vector<int>{1, 2}));
  EXPECT_FALSE(ranInsidePaint);

  // Work given later waits for the next paint.
  widgets::AfterFirstPaint([&] { runs.push_back(3); });
  QApplication::processEvents();
  EXPECT_EQ(runs.size(), 2u);
  window.update();
  EXPECT_TRUE(QTest::qWaitFor([&] { return runs.size() == 3; }, 10000));
}

}  // namespace

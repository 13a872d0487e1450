// The program builds its main window with the texts' fonts and sizes left
// for later, once the first window is on the screen. Whenever they are
// settled, the window must come out as one built with them at once.
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "support/Fixture.h"
#include "support/MainProbe.h"
#include "ui/Main.h"

namespace {

using Timing = TfrmMain::TTextTiming;

// Every child's font and place, in creation order.
void ExpectAlike(QWidget* expected, QWidget* actual) {
  const QList<QWidget*> want = expected->findChildren<QWidget*>();
  const QList<QWidget*> got = actual->findChildren<QWidget*>();
  ASSERT_EQ(want.size(), got.size());
  for (qsizetype i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(QStringLiteral("%1 #%2").arg(QLatin1String(want[i]->metaObject()->className())).arg(i).toStdString());
    EXPECT_EQ(want[i]->font(), got[i]->font());
    EXPECT_EQ(want[i]->geometry(), got[i]->geometry());
  }
}

class SettledTexts : public QuintaroTest {
 protected:
  std::unique_ptr<TfrmMain> now = std::make_unique<TfrmMain>(nullptr, Timing::Now);
  std::unique_ptr<TfrmMain> later = std::make_unique<TfrmMain>(nullptr, Timing::AfterFirstPaint);
};

TEST_F(SettledTexts, WaitForAFirstPaintAndThenMatchAWindowBuiltWithThem) {
  // Still waiting: the score cells have the window's font, not their own.
  EXPECT_NE(Ui(later.get()).edtOne->font(), Ui(now.get()).edtOne->font());
  QApplication::processEvents();
  EXPECT_NE(Ui(later.get()).edtOne->font(), Ui(now.get()).edtOne->font());

  QWidget first;
  first.resize(60, 40);
  first.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
  // The bound only stands for "never" on a busy machine.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Ui(later.get()).edtOne->font() == Ui(now.get()).edtOne->font(); }, 10000));
  ExpectAlike(now.get(), later.get());
}

TEST_F(SettledTexts, AreSettledBeforeTheWindowShowsIfNothingWasPaintedFirst) {
  later->show();
  ExpectAlike(now.get(), later.get());
}

}  // namespace

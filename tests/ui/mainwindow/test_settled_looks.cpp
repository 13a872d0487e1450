// The program builds its main window with the texts' fonts and sizes and the
// buttons' glyphs left for later, once the first window is on the screen.
// Whenever they are settled, the window must come out as one built with them
// at once.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "support/Fixture.h"
#include "support/MainProbe.h"
#include "ui/Main.h"
#include "ui/mainwindow/Controls.h"

namespace {

using Timing = TfrmMain::TLooksTiming;

// Every child's font and place, and every button's glyph, in creation order.
void ExpectAlike(QWidget* expected, QWidget* actual) {
  const QList<QWidget*> want = expected->findChildren<QWidget*>();
  const QList<QWidget*> got = actual->findChildren<QWidget*>();
  ASSERT_EQ(want.size(), got.size());
  for (qsizetype i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(QStringLiteral("%1 #%2").arg(QLatin1String(want[i]->metaObject()->className())).arg(i).toStdString());
    EXPECT_EQ(want[i]->font(), got[i]->font());
    EXPECT_EQ(want[i]->geometry(), got[i]->geometry());
    if (const auto* button = qobject_cast<QAbstractButton*>(want[i])) {
      const auto* other = qobject_cast<QAbstractButton*>(got[i]);
      ASSERT_NE(other, nullptr);
      EXPECT_EQ(button->icon().availableSizes(), other->icon().availableSizes());
      EXPECT_EQ(button->iconSize(), other->iconSize());
    }
  }
}

class SettledLooks : public QuintaroTest {
 protected:
  std::unique_ptr<TfrmMain> now = std::make_unique<TfrmMain>(nullptr, Timing::Now);
  std::unique_ptr<TfrmMain> later = std::make_unique<TfrmMain>(nullptr, Timing::AfterFirstPaint);
};

TEST_F(SettledLooks, WaitForAFirstPaintAndThenMatchAWindowBuiltWithThem) {
  // Still waiting: the score cells have the window's font, not their own,
  // and the buttons no glyphs.
  EXPECT_NE(Ui(later.get()).edtOne->font(), Ui(now.get()).edtOne->font());
  EXPECT_TRUE(Ui(later.get()).btnAbout->icon().isNull());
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

TEST_F(SettledLooks, AreSettledBeforeTheWindowShowsIfNothingWasPaintedFirst) {
  later->show();
  ExpectAlike(now.get(), later.get());
}

}  // namespace

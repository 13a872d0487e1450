/*
 * Runs the celebration and about windows modally and checks how long they stay, what closes them
 * and what they leave behind. Each test queues a handler with OnModal first, because the call that
 * opens the window returns only once it has closed; the handler acts on the window in between. The
 * global pointers frmQuintaro and frmAbout must name the open window inside the handler and be
 * null again afterwards. Links go to a recorder in place of a browser, and sounds are read back
 * from the fixture's list.
 */
#include <gtest/gtest.h>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QUrl>

#include "sound/Sound.h"
#include "support/Fixture.h"
#include "support/MainProbe.h"
#include "ui/About.h"
#include "ui/Main.h"
#include "ui/Quintaro.h"
#include "widgets/Controls.h"
#include "widgets/Modal.h"

// Stands in for the browser: records what the desktop was asked to open.
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public Q_SLOTS:
  void Open(const QUrl& url) { opened.append(url); }
};

namespace {
class SecondaryWindows : public QuintaroTest {
 protected:
  void SetUp() override {
    QuintaroTest::SetUp();
    main = MakeMainWindow();
  }
  void TearDown() override {
    main.reset();
    QuintaroTest::TearDown();
  }
  // Opens the celebration as a five of a kind does and measures how long it stays.
  qint64 Celebrate(const std::function<void(TfrmQuintaro*)>& meanwhile = {}, bool soundOn = true) {
    // The lambda captures by reference, which holds because it runs inside the ShowModalWindow
    // call below, while this frame is still alive.
    OnModal([&](QDialog* window) {
      auto* w = qobject_cast<TfrmQuintaro*>(window);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(frmQuintaro, w);
      if (meanwhile) meanwhile(w);
    });
    QElapsedTimer clock;
    clock.start();
    widgets::ShowModalWindow(frmQuintaro, main.get(), [soundOn](TfrmQuintaro& w) { w.SoundOn = soundOn; });
    EXPECT_EQ(frmQuintaro, nullptr);
    return clock.elapsed();
  }
  MainWindowPtr main;
};

TEST_F(SecondaryWindows, SilentCelebrationClosesAfterFourSecondsWhateverThePlayerDoes) {
  const qint64 stayed = Celebrate(
      [](TfrmQuintaro* w) {
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w->size(), QSize(649, 272));
    QTest::mouseClick(w->Image1, Qt::LeftButton);
    QTest::keyClick(w, Qt::Key_Escape);
    QTest::keyClick(w, Qt::Key_Return);
    QTest::keyClick(w, Qt::Key_Space);
    // A refused close makes close() return false, so the window has to survive this as well as the
    // click and the keys above.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
      },
      false);
  // Allows 50 ms below the nominal 4000 for timer rounding.
  EXPECT_GE(stayed, 3950);
  EXPECT_LT(stayed, 5400);  // well before a 5.5 s fanfare would end
  EXPECT_TRUE(sounds.played.empty());
}

TEST_F(SecondaryWindows, ALongerFanfareKeepsTheCelebrationUpUntilItEnds) {
  // Longer than the four seconds of the silent case, so a stay of 5500 ms or more can't come from
  // that delay alone.
  sounds.blockingMs = 5500;
  const qint64 stayed = Celebrate();
  EXPECT_GE(stayed, 5500);
  EXPECT_LT(stayed, 7500) << "closes soon after the fanfare";
  ASSERT_EQ(sounds.played.size(), 1u);
  EXPECT_EQ(sounds.played[0].file, GameDir() + "Sounds/Quintaro.wav");
  // Blocking, and with the default sound in place of a missing file.
  EXPECT_EQ(sounds.played[0].flags, unsigned(sound::SND_FILENAME));
}

TEST_F(SecondaryWindows, AboutTextsOpenTheMakersAddressAndTheEmptyAreaCloses) {
  UrlRecorder browser;
  // Qt calls the handler by its name, so Open has to be a slot taking a QUrl. The recorder is a
  // local object, hence both schemes are unset before it goes out of scope.
  QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "Open");
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "Open");
  OnModal([&](QDialog* window) {
    auto* w = qobject_cast<TfrmAbout*>(window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(frmAbout, w);
    EXPECT_EQ(w->windowTitle(), "Quintaro - About");
    EXPECT_EQ(w->size(), QSize(319, 177));
    EXPECT_EQ(w->Label4->text(), kMakerAddress);
    EXPECT_EQ(w->focusWidget(), nullptr) << "nothing in it takes the focus";
    int expected = 0;
    auto* title = w->Panel1->findChild<QLabel*>();
    for (QWidget* text :
         {static_cast<QWidget*>(title), static_cast<QWidget*>(w->Label2), static_cast<QWidget*>(w->Label3),
          static_cast<QWidget*>(w->Label4), static_cast<QWidget*>(w->Label5)}) {
      QTest::mouseClick(text, Qt::LeftButton);
      ++expected;
      EXPECT_EQ(browser.opened.size(), expected);
      EXPECT_TRUE(w->isVisible());
    }
    // Between "Proudly Presented By" and the maker's name, left of both.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(30, 95));
    EXPECT_FALSE(w->isVisible());
    // The expectation above doesn't stop the test; without this close, a window still open would
    // keep btnAboutClick from returning.
    if (w->isVisible()) w->close();
  });
  main->btnAboutClick();
  QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  EXPECT_EQ(frmAbout, nullptr);
  // With an empty list the loop below would pass without comparing anything.
  ASSERT_FALSE(browser.opened.isEmpty());
  for (const QUrl& url : browser.opened) EXPECT_EQ(url, QUrl(QStringLiteral("http://korvel52.example.com")));
}

TEST_F(SecondaryWindows, AboutClosesByItsCloseBox) {
  OnModal([](QDialog* window) {
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->close());
  });
  main->btnAboutClick();
  EXPECT_EQ(frmAbout, nullptr);
  // Catches a window that was merely hidden and is still owned by the main window.
  EXPECT_TRUE(main->findChildren<TfrmAbout*>().isEmpty());
}
}  // namespace

#include "test_celebration_about.moc"

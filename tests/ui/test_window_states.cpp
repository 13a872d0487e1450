// The windows keep to the states their borders offer, whatever puts them in
// another (Qt's own title bar on Wayland has every button on every window).
#include <gtest/gtest.h>
#include <QDialog>
#include <QTest>
#include <memory>

#include "support/Fixture.h"
#include "ui/About.h"
#include "ui/HighScores.h"
#include "ui/Main.h"
#include "ui/New.h"

namespace {

class WindowStates : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    w->EnsureRegistryDefaults();
  }
  // Puts the window in the state and lets the events run; the state it ends in.
  static Qt::WindowStates After(QWidget* window, Qt::WindowState state) {
    window->setWindowState(state);
    QTest::qWait(20);
    return window->windowState();
  }
};

TEST_F(WindowStates, NoWindowStaysMaximisedAndOnlyTheMainWindowMinimises) {
  TfrmNew dialog(w.get());
  TfrmHighScores scores(w.get());
  TfrmAbout about(w.get());
  for (QWidget* window : std::initializer_list<QWidget*>{&dialog, &scores, &about, w.get()}) {
    SCOPED_TRACE(window->metaObject()->className());
    window->show();
    EXPECT_FALSE(After(window, Qt::WindowMaximized) & Qt::WindowMaximized);
    EXPECT_FALSE(After(window, Qt::WindowFullScreen) & Qt::WindowFullScreen);
    const bool minimised = After(window, Qt::WindowMinimized) & Qt::WindowMinimized;
    EXPECT_EQ(minimised, window == w.get()) << "only the main window has a minimise box";
    window->setWindowState(Qt::WindowNoState);
    window->hide();
  }
}

}  // namespace

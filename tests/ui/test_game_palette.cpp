#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <functional>
#include <string>
#include <vector>

#include "store/PlayerNames.h"
#include "support/Fixture.h"
#include "support/MainProbe.h"
#include "ui/About.h"
#include "ui/HighScores.h"
#include "ui/Main.h"
#include "ui/New.h"
#include "ui/Quintaro.h"
#include "ui/mainwindow/Controls.h"
#include "widgets/Colors.h"
#include "widgets/Controls.h"
#include "widgets/Dialogs.h"
#include "widgets/Palette.h"

// A desktop's colour scheme reaches Qt before the game's first window: as the
// application palette and as the palettes a platform theme gives to single
// kinds of control. The game must look the same under any of them.
namespace {

// Close to a dark scheme as Plasma hands it over: near-black panels, cells
// and buttons, near-white text, a bright accent.
QPalette DarkScheme() {
  QPalette p(QColor(252, 252, 252), QColor(49, 54, 59));
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::Window, QColor(32, 35, 38));
    p.setColor(group, QPalette::Base, QColor(20, 22, 24));
    p.setColor(group, QPalette::Text, QColor(252, 252, 252));
    p.setColor(group, QPalette::WindowText, QColor(252, 252, 252));
    p.setColor(group, QPalette::ButtonText, QColor(252, 252, 252));
    p.setColor(group, QPalette::Highlight, QColor(61, 174, 233));
    p.setColor(group, QPalette::ToolTipBase, QColor(41, 44, 48));
    p.setColor(group, QPalette::ToolTipText, QColor(252, 252, 252));
  }
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(110, 113, 115));
  return p;
}

const char* const kThemedClasses[] = {"QAbstractButton",  "QRadioButton", "QLabel",      "QGroupBox",
                                      "QMessageBoxLabel", "QLineEdit",    "QTextControl"};

void HandDesktopScheme(const QPalette& scheme) {
  QApplication::setPalette(scheme);
  for (const char* className : kThemedClasses) QApplication::setPalette(scheme, className);
  QToolTip::setPalette(scheme);
}

struct Render {
  std::string name;
  QImage picture;
};

class GamePalette : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // A blinking caret in the focused name edit would make two grabs differ.
    FFlashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
  }
  void TearDown() override {
    QApplication::setCursorFlashTime(FFlashTime);
    MainWindowTest::TearDown();
    // The next tests get the palette the test program starts with.
    HandDesktopScheme(widgets::GamePalette());
    widgets::ApplyGamePalette();
  }

  // Every window, made after the palettes have been handed over, as a player
  // sees it: names typed, a top ten with a highlighted row, each kind of box.
  // With QUINTARO_RENDER_DIR set, each render is also saved there as
  // <scheme>-<window>.png, to be looked at.
  std::vector<Render> RenderEverything(const QString& scheme) {
    std::vector<Render> renders;
    auto keep = [&](const char* name, QWidget& window) {
      window.show();
      QApplication::processEvents();
      renders.push_back({name, window.grab().toImage()});
      if (const QByteArray dir = qgetenv("QUINTARO_RENDER_DIR"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        QString file =
            scheme + QLatin1Char('-') + QString::fromLatin1(name).replace(QLatin1Char(' '), QLatin1Char('-'));
        renders.back().picture.save(
            QDir(QString::fromLocal8Bit(dir)).filePath(file.remove(QLatin1Char(',')) + QStringLiteral(".png")));
      }
      window.hide();
    };

    w = MakeMainWindow();
    w->EnsureRegistryDefaults();
    Ui(w).pnlOtherPlayer->show();
    keep("main", *w);

    SavePlayerNames(QStringLiteral("Ann"), QStringLiteral("Bob"));
    {
      TfrmNew dialog(w.get());
      dialog.FormCreate();
      dialog.rdoPlayer2->setChecked(true);
      dialog.rdoPlayer1Click();
      dialog.edtPlayer2->setText(QStringLiteral("Bob"));
      keep("new game", dialog);
    }

    PutHighScoreRow(1, QStringLiteral("Ann"), 187);
    {
      TfrmHighScores wide(w.get());
      wide.NewTopScorePlace = 1;
      wide.btnClose->show();
      keep("high scores", wide);
      TfrmHighScores narrow(w.get());
      narrow.GameInProgress = true;
      narrow.resize(425, narrow.height());
      keep("high scores, narrow", narrow);
    }
    {
      TfrmQuintaro celebration(w.get());
      celebration.Timer1->stop();
      celebration.Timer2->stop();
      keep("celebration", celebration);
      TfrmAbout about(w.get());
      keep("about", about);
    }
    const widgets::TBoxRequest boxes[] = {
        {widgets::TBoxKind::Confirmation, QStringLiteral("Enter 0 in Chance?"), QStringLiteral("Confirm"), {}},
        {widgets::TBoxKind::Custom, QStringLiteral("Bob's turn"), QStringLiteral("Quintaro"), QPoint(100, 100)},
        {widgets::TBoxKind::Message, QStringLiteral("Require a name for Player 1"), QStringLiteral("Quintaro"), {}},
        {widgets::TBoxKind::Question, QStringLiteral("Play again?"), QStringLiteral("Game Over"), {}},
    };
    for (const widgets::TBoxRequest& request : boxes) {
      const auto box = widgets::MakeMessageBox(request, w.get());
      keep(KindName(request.kind), *box);
    }
    w.reset();
    return renders;
  }

 private:
  int FFlashTime = 0;
};

TEST_F(GamePalette, EveryWindowLooksTheSameUnderADarkSchemeAsUnderTheDefault) {
  w.reset();
  const std::vector<Render> light = RenderEverything(QStringLiteral("light"));

  HandDesktopScheme(DarkScheme());
  widgets::ApplyGamePalette();  // as the game does before its first window
  const std::vector<Render> dark = RenderEverything(QStringLiteral("dark"));

  ASSERT_EQ(light.size(), dark.size());
  for (size_t i = 0; i < light.size(); ++i) {
    SCOPED_TRACE(light[i].name);
    ASSERT_FALSE(light[i].picture.isNull());
    EXPECT_EQ(light[i].picture.size(), dark[i].picture.size());
    EXPECT_TRUE(light[i].picture == dark[i].picture) << "the desktop's scheme shows through";
  }
}

TEST_F(GamePalette, TheSystemColoursAreTheLightOnesTheLayoutsWereDrawnWith) {
  HandDesktopScheme(DarkScheme());
  widgets::ApplyGamePalette();
  EXPECT_EQ(widgets::clBtnFace(), QColor(240, 240, 240));
  EXPECT_EQ(widgets::clWindow(), QColor(255, 255, 255));
  EXPECT_EQ(widgets::clWindowText(), QColor(0, 0, 0));
  EXPECT_EQ(widgets::clGrayText(), QColor(109, 109, 109));
  // The edit the issue saw unreadable: the second name in the new-game dialog.
  TfrmNew dialog(w.get());
  dialog.rdoPlayer2->setChecked(true);
  dialog.rdoPlayer1Click();
  EXPECT_EQ(dialog.edtPlayer2->palette().color(QPalette::Base), widgets::clWhite);
  EXPECT_EQ(dialog.edtPlayer2->palette().color(QPalette::Text), QColor(0, 0, 0));
  EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipText), QColor(0, 0, 0));
}

TEST_F(GamePalette, AChangeOfSchemeWhileTheGameRunsLeavesTheGamesColours) {
  w->show();
  ASSERT_NE(w->windowHandle(), nullptr);
  // What Qt does when the desktop changes its scheme: the tooltips (and, with
  // some themes, single kinds of control) take the theme's palette, then
  // every window hears of the change.
  QToolTip::setPalette(DarkScheme());
  QApplication::setPalette(DarkScheme(), "QLineEdit");
  QEvent change(QEvent::ThemeChange);
  QApplication::sendEvent(w->windowHandle(), &change);
  EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(255, 255, 225));
  EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipText), QColor(0, 0, 0));
  EXPECT_EQ(QApplication::palette("QLineEdit").color(QPalette::Base), QColor(255, 255, 255));
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(240, 240, 240));
}

}  // namespace

// Every fixed text of every window fits its box, in the faces the layouts
// name and in those that stand in when a twin is missing. The test program
// runs these tests once more with the Arial twin kept from fontconfig
// (tests/CMakeLists.txt); here the Tahoma twin is kept out on demand.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "mainwindow/test_game_fixture.h"
#include "store/PlayerNames.h"
#include "support/Fixture.h"
#include "support/MainProbe.h"
#include "ui/About.h"
#include "ui/HighScores.h"
#include "ui/Main.h"
#include "ui/New.h"
#include "ui/mainwindow/Controls.h"
#include "widgets/Controls.h"
#include "widgets/Fonts.h"
#include "widgets/TextFit.h"
#include "widgets/WrappedLabel.h"

namespace {

const QString kTahomaTwin = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");

// Takes the Tahoma twin out of the application's fonts while it lives.
class WithoutTahomaTwin {
 public:
  WithoutTahomaTwin() {
    for (int id = 0; id < 256; ++id)
      if (QFontDatabase::applicationFontFamilies(id).contains(widgets::kTahoma))
        FRemoved = QFontDatabase::removeApplicationFont(id) || FRemoved;
  }
  ~WithoutTahomaTwin() {
    if (FRemoved) QFontDatabase::addApplicationFont(kTahomaTwin);
  }

 private:
  bool FRemoved = false;
};

std::string Describe(const QWidget* widget) {
  const QLabel* label = qobject_cast<const QLabel*>(widget);
  const QAbstractButton* button = qobject_cast<const QAbstractButton*>(widget);
  const QString text = label ? label->text() : button ? button->text() : widget->objectName();
  return QStringLiteral("\"%1\" in %2").arg(text, QFontInfo(widget->font()).family()).toStdString();
}

// A text may be condensed to fit, but never drawn smaller than the layout
// gave it: below that it stops being readable as what the layout meant.
void ExpectDesignedSize(const QWidget* widget) {
  EXPECT_GE(widget->font().pixelSize(), widgets::DesignedPixelSize(widget)) << Describe(widget) << " was shrunk";
}

// A label's text as it draws it, in black on white, so its ink can be found.
void CopyInBlackOnWhite(const QLabel& label, QLabel& copy) {
  copy.setFont(label.font());
  copy.setAlignment(label.alignment());
  copy.setTextFormat(Qt::PlainText);
  copy.setText(label.text());
  copy.setStyleSheet(QStringLiteral("color: black; background: white"));
}

// The lowest row a label's letters reach when the label has room below them,
// as Qt lays the line out: with the line's baseline set by every face that
// draws a letter of it, not only by the label's own.
int InkBottom(const QLabel* label) {
  QLabel copy;
  CopyInBlackOnWhite(*label, copy);
  copy.setGeometry(0, 0, label->width(), label->height() + 40);
  const QImage ink = copy.grab().toImage();
  for (int y = ink.height() - 1; y >= 0; --y)
    for (int x = 0; x < ink.width(); ++x)
      if (qGray(ink.pixel(x, y)) < 128) return int(y / ink.devicePixelRatio());
  return -1;
}

// How far above a label's box its letters reach (0 when they stay inside), as
// it draws them with room above: the marks over capitals (Ö, Ü) included.
int InkAbove(const QLabel* label) {
  constexpr int kRoom = 40;
  QLabel copy;
  CopyInBlackOnWhite(*label, copy);
  const QMargins margins = label->contentsMargins();
  copy.setContentsMargins(margins.left(), margins.top() + kRoom, margins.right(), margins.bottom());
  copy.setGeometry(0, 0, label->width(), label->height() + kRoom);
  const QImage ink = copy.grab().toImage();
  for (int y = 0; y < ink.height(); ++y)
    for (int x = 0; x < ink.width(); ++x)
      if (qGray(ink.pixel(x, y)) < 128) return std::max(0, kRoom - int(y / ink.devicePixelRatio()));
  return 0;
}

// What a player would see cut, run together or shrunk, checked on every text.
void ExpectTextsFit(QWidget* window) {
  SCOPED_TRACE(window->metaObject()->className());
  int checked = 0;
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(window) || label->text().isEmpty()) continue;
    ++checked;
    ExpectDesignedSize(label);
    const QFontMetrics metrics(label->font());
    const QRect box = label->contentsRect();
    auto* wrapped = qobject_cast<widgets::TWrappedLabel*>(label);
    if (wrapped && wrapped->LinePitch() > 0) {
      const QStringList lines = widgets::TWrappedLabel::WrapLines(label->font(), label->text(), box.width());
      for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), box.width()) << Describe(label);
      EXPECT_LE(int(lines.size()) * wrapped->LinePitch(), box.height())
          << Describe(label) << " has lines cut off below";
    } else if (label->wordWrap() && (label->alignment() & Qt::AlignTop) && !label->text().contains('\n') &&
               metrics.horizontalAdvance(label->text()) <= box.width()) {
      // One line at the top: its letters, down to the lowest, within the box.
      EXPECT_LE(metrics.ascent() + std::max(0, metrics.tightBoundingRect(label->text()).bottom()), box.height())
          << Describe(label) << " is cut off below";
    } else if (label->wordWrap()) {
      const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 10000), Qt::TextWordWrap, label->text());
      EXPECT_LE(needed.width(), box.width()) << Describe(label);
      EXPECT_LE(needed.height(), box.height()) << Describe(label) << " has lines cut off below";
    } else {
      for (const QString& line : label->text().split(QLatin1Char('\n'))) {
        EXPECT_LE(metrics.horizontalAdvance(line), box.width()) << Describe(label);
      }
      // A heading's letters, down to the lowest, within its box: a face that
      // sets another script lower must not lose their feet.
      if ((label->alignment() & Qt::AlignTop) && !label->text().contains('\n')) {
        EXPECT_LT(InkBottom(label), label->height()) << Describe(label) << " is cut off below";
        // Nor the marks over its capitals (Ö, Ü), where its box may reach up to them.
        if (label->property("quintaroRoomAbove").isValid()) {
          EXPECT_EQ(InkAbove(label), 0) << Describe(label) << " is cut off above";
        }
      }
    }
    // Nor does a text run into the control beside it.
    for (QWidget* other : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other == label || !other->isVisibleTo(window) || qobject_cast<widgets::TShape*>(other)) continue;
      EXPECT_FALSE(label->geometry().intersects(other->geometry()))
          << Describe(label) << " runs into " << Describe(other);
    }
  }
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(window) || button->text().isEmpty()) continue;
    ++checked;
    ExpectDesignedSize(button);
    QString caption = button->text();
    caption.remove(QLatin1Char('&'));
    const int advance = QFontMetrics(button->font()).horizontalAdvance(caption);
    QStyle* style = button->style();
    int room = button->width() - 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) -
               2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    if (qobject_cast<QRadioButton*>(button))
      room = button->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) -
             style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
    EXPECT_LE(advance, room) << Describe(button);
  }
  for (QGroupBox* group : window->findChildren<QGroupBox*>())
    EXPECT_LE(QFontMetrics(group->font()).horizontalAdvance(group->title()), group->width() - 16) << "group box title";
  EXPECT_GT(checked, 0);
}

enum class Twins { Installed, TahomaKeptOut };
void PrintTo(Twins twins, std::ostream* out) {
  *out << (twins == Twins::Installed ? "as installed" : "without the Tahoma twin");
}

class TextsFit : public MainWindowTest, public ::testing::WithParamInterface<Twins> {
 protected:
  static void Keep(QWidget* window, const char* name) {
    const QByteArray dir = qgetenv("QUINTARO_RENDER_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    const QString prefix = GetParam() == Twins::Installed ? QStringLiteral("fonts-") : QStringLiteral("no-tahoma-");
    window->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(prefix + QLatin1String(name) + ".png"));
  }
};

TEST_P(TextsFit, EveryFixedTextOfEveryWindowFitsItsBox) {
  std::optional<WithoutTahomaTwin> without;
  if (GetParam() == Twins::TahomaKeptOut) {
    without.emplace();
    ASSERT_NE(QFontInfo(widgets::LayoutFont(widgets::kTahoma, 13)).family(), widgets::kTahoma);
  }
  // The windows are made with the fonts as they now stand.
  w = MakeMainWindow();
  w->EnsureRegistryDefaults();
  Ui(w).pnlOtherPlayer->show();
  // As the game words them, in the language the tests run in ("Player 2\rBob - 187").
  widgets::SetCaption(Ui(w).lblOtherPlayer,
                      QCoreApplication::translate("TfrmMain", "Player %1\r%2 - %3")
                          .arg(QStringLiteral("2"), QStringLiteral("Bob"), QStringLiteral("187")));
  widgets::SetCaption(Ui(w).lblRoll, QCoreApplication::translate("Rolls", "Roll 3"));
  ExpectTextsFit(w.get());
  w->show();
  Keep(w.get(), "main");

  SavePlayerNames(QStringLiteral("Ann"), QStringLiteral("Bob"));
  TfrmNew dialog(w.get());
  ExpectTextsFit(&dialog);
  dialog.show();
  Keep(&dialog, "new-game");

  ASSERT_NO_FATAL_FAILURE(PutHighScoreRow(1, QStringLiteral("Ann"), 187));
  TfrmHighScores scores(w.get());
  scores.btnClose->show();
  ExpectTextsFit(&scores);
  scores.show();
  Keep(&scores, "high-scores");

  TfrmAbout about(w.get());
  ExpectTextsFit(&about);
  about.show();
  Keep(&about, "about");
}

INSTANTIATE_TEST_SUITE_P(Fonts, TextsFit, ::testing::Values(Twins::Installed, Twins::TahomaKeptOut),
                         [](const auto& info) {
                           return info.param == Twins::Installed ? "AsInstalled" : "WithoutTheTahomaTwin";
                         });

// The texts a game puts up as it goes, in whatever language the test
// program runs in (tests/CMakeLists.txt runs these once per shipped
// language): a game for two in its middle, with dice held, the other
// player's panel, the hints; then the captions of a game's end. The window
// and the new-game dialog are kept as pictures, named by the language.
class MidGameTextsFit : public GameTest {
 protected:
  static void Keep(QWidget* window, const QString& name) {
    const QByteArray dir = qgetenv("QUINTARO_RENDER_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    QString language = QString::fromLocal8Bit(qgetenv("QUINTARO_TEST_LANGUAGE"));
    if (language.isEmpty()) language = QStringLiteral("C");
    window->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(language + QLatin1Char('-') + name + ".png"));
  }
};

TEST_F(MidGameTextsFit, AGameForTwoInItsMiddleAndAtItsEnd) {
  SavePlayerNames(QStringLiteral("Ann"), QStringLiteral("Bob"));
  TfrmNew dialog(w.get());
  dialog.rdoPlayer2->setChecked(true);
  dialog.show();
  ExpectTextsFit(&dialog);
  Keep(&dialog, QStringLiteral("new-game"));
  dialog.hide();

  StartGame(QStringLiteral("Ann"), QStringLiteral("Bob"));
  Scene(w).FScores[0][catSixes] = 18;
  Scene(w).FScores[1][catFullHouse] = 25;
  w->imgDiceRollClick();
  while (Game(w).Rolling())
    for (int i = 1; i <= 5; ++i)
      if (Ui(w).FDiceTimers[i]->isActive()) w->TumbleTick(i);
  w->imgDice2Click();
  w->imgDice4Click();
  ASSERT_TRUE(Game(w).Held(2));
  w->RefreshScoreSheet();
  ExpectTextsFit(w.get());
  Keep(w.get(), QStringLiteral("main-midgame"));

  // Every caption the dice's panel takes, the game's end among them.
  for (const char* caption : {"Roll Dice", "Roll 1", "Roll 2", "Roll 3", "Game Over"}) {
    widgets::SetCaption(Ui(w).lblRoll, QCoreApplication::translate("Rolls", caption));
    ExpectTextsFit(w.get());
  }
  // The buttons under the dice, all released and all held.
  for (const char* hold : {"Hold", "Release"}) {
    for (int i = 1; i <= 5; ++i) Ui(w).FHoldButtons[i]->setText(QCoreApplication::translate("TfrmMain", hold));
    ExpectTextsFit(w.get());
  }
}

TEST(TahomaLines, StandAsFarApartAsInTahomaItself) {
  EXPECT_EQ(widgets::TahomaLineSpacing(13), 16);  // the side panel's two lines
  EXPECT_EQ(widgets::TahomaLineSpacing(16), 19);  // the rank column of the top ten
}

// Qt's emboldening of the Tahoma twin hardly shows at twice the density; a
// bold Tahoma text there must come from a face drawn bold.
TEST(BoldTahoma, IsATrueBoldFaceOnADenseScreenAndTheTwinAtOneToOne) {
  for (const int pixelHeight : {13, 17, 24}) {
    SCOPED_TRACE(pixelHeight);
    const QFont dense = widgets::LayoutFont(widgets::kTahoma, pixelHeight, true, 2.0);
    const QFontInfo denseInfo(dense);
    // The face itself is bold, not a regular face that Qt emboldens.
    EXPECT_GE(QFontDatabase::weight(denseInfo.family(), denseInfo.styleName()), QFont::Bold)
        << denseInfo.family().toStdString() << " " << denseInfo.styleName().toStdString();
    EXPECT_FALSE(denseInfo.italic());

    const QFont plain = widgets::LayoutFont(widgets::kTahoma, pixelHeight, true, 1.0);
    const QFontInfo plainInfo(plain);
    EXPECT_TRUE(plainInfo.bold());
    if (QFile::exists(kTahomaTwin)) {
      EXPECT_EQ(plainInfo.family(), widgets::kTahoma);
    }
    // Regular texts keep their face at any density.
    EXPECT_EQ(QFontInfo(widgets::LayoutFont(widgets::kTahoma, pixelHeight, false, 2.0)).family(),
              QFontInfo(widgets::LayoutFont(widgets::kTahoma, pixelHeight, false, 1.0)).family());
  }
}

}  // namespace

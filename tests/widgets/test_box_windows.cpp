#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "support/Fixture.h"
#include "widgets/Dialogs.h"

// The real boxes, not the scripted answers: which window each belongs to (a
// compositor places a box over its transient parent) and how wide it is.
namespace {

struct TSeenBox {
  QString text;
  QWidget* parent = nullptr;
  QWindow* transientParent = nullptr;
};

// Answers every real box with its default button, noting whose it was.
class TBoxWatcher : public QObject {
 public:
  TBoxWatcher() {
    connect(&FTimer, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      seen.push_back({box->text(), box->parentWidget(), box->windowHandle()->transientParent()});
      QAbstractButton* button = box->defaultButton();
      if (!button) button = box->buttons().value(0);
      button->click();
    });
    FTimer.start(0);
  }
  std::vector<TSeenBox> seen;

 private:
  QTimer FTimer;
};

class BoxWindows : public QuintaroTest {
 protected:
  void SetUp() override {
    QuintaroTest::SetUp();
    widgets::SetDialogResponder(nullptr);
    FMain = std::make_unique<QWidget>();
    FMain->setWindowTitle(QStringLiteral("main"));
    FMain->resize(600, 400);
    FMain->show();
    FMain->activateWindow();
    ASSERT_TRUE(Settle([&] { return QApplication::activeWindow() == FMain.get(); })) << "the main window is active";
  }
  void TearDown() override {
    FMain.reset();
    QuintaroTest::TearDown();
  }
  static bool Settle(const std::function<bool()>& done) {
    for (int i = 0; i < 200 && !done(); ++i) QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
  }
  std::unique_ptr<QWidget> FMain;
};

TEST_F(BoxWindows, EachBoxIsTransientForTheWindowThePlayerIsAt) {
  TBoxWatcher watcher;
  // The turn box follows a question at once, before any window is active again.
  EXPECT_TRUE(widgets::ConfirmYesNo(QStringLiteral("Finish?")));
  widgets::CustomMessageAt(QStringLiteral("Player 2 - Bob's Turn"), QPoint(50, 50));
  widgets::ShowMessage(QStringLiteral("You have all your dice on hold."));

  // A box asked from inside a modal window belongs to that window.
  QDialog dialog(FMain.get());
  QTimer::singleShot(0, &dialog, [&] {
    widgets::ShowMessage(QStringLiteral("Require a name for Player 1"));
    dialog.accept();
  });
  dialog.exec();

  ASSERT_EQ(watcher.seen.size(), 4u);
  const QWidget* owners[] = {FMain.get(), FMain.get(), FMain.get(), &dialog};
  for (size_t i = 0; i < watcher.seen.size(); ++i) {
    SCOPED_TRACE(watcher.seen[i].text.toStdString());
    EXPECT_EQ(watcher.seen[i].parent, owners[i]);
    ASSERT_NE(owners[i]->windowHandle(), nullptr);
    EXPECT_EQ(watcher.seen[i].transientParent, owners[i]->windowHandle());
  }
}

TEST_F(BoxWindows, ABoxMadeForAnOwnerIsTransientForItsWindow) {
  const auto box = widgets::MakeMessageBox({widgets::TBoxKind::Message, QStringLiteral("Hello"), QStringLiteral("Quintaro"), {}},
                                           FMain.get());
  box->show();
  ASSERT_NE(box->windowHandle(), nullptr);
  EXPECT_EQ(box->windowHandle()->transientParent(), FMain->windowHandle());
}

TEST_F(BoxWindows, WhereQtDrawsTheTitleBarTheTurnBoxIsWideEnoughForItsCaption) {
  const widgets::TBoxRequest turn{widgets::TBoxKind::Custom, QStringLiteral("Player 2 - Bob's Turn"),
                                  QStringLiteral("Quintaro"), QPoint(50, 50)};
  EXPECT_EQ(widgets::TitleBarAllowance(), 0) << "a window manager draws the title bars here";

  const auto plain = widgets::MakeMessageBox(turn, FMain.get());
  plain->show();
  const auto none = widgets::MakeMessageBox(turn, FMain.get(), 0);
  none->show();
  EXPECT_EQ(plain->size(), none->size()) << "where a window manager draws the title, the box keeps Qt's size";

  const int allowance = 250;
  const auto own = widgets::MakeMessageBox(turn, FMain.get(), allowance);
  own->show();
  QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  title.setBold(true);
  const int captionWidth = QFontMetrics(title).horizontalAdvance(QStringLiteral("Quintaro"));
  EXPECT_LT(plain->width(), captionWidth + allowance) << "the box this mends was narrower than its caption needs";
  EXPECT_GE(own->width(), captionWidth + allowance);
  // Qt sizes a shown box again from its layout (on Wayland as its window
  // reaches the screen); the width must survive that.
  own->setText(own->text());
  EXPECT_GE(own->width(), captionWidth + allowance) << "Qt's own sizing took the width back";
  EXPECT_EQ(own->height(), plain->height()) << "only wider: the text and the button stay as they were";
  EXPECT_EQ(own->text(), plain->text());

  // A box whose text is wider than its caption needs keeps its own width.
  const QString longText(QStringLiteral("Some game files are missing or could not be read: Images/Dice1.png, "
                                        "Images/Dice2.png, Sounds/DiceRattle1.wav"));
  const auto wide = widgets::MakeMessageBox({widgets::TBoxKind::Message, longText, QStringLiteral("Q"), {}}, FMain.get(), 40);
  wide->show();
  const auto wideNone = widgets::MakeMessageBox({widgets::TBoxKind::Message, longText, QStringLiteral("Q"), {}}, FMain.get(), 0);
  wideNone->show();
  EXPECT_EQ(wide->size(), wideNone->size());

  if (const char* dir = std::getenv("QUINTARO_RENDER_DIR")) {
    own->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/turn-box-own-title-bar.png"));
    plain->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/turn-box.png"));
  }
}

}  // namespace

namespace {
// A box that must say more than it shows: its text's label is read as the
// spoken text, and the screen shows the box's own.
TEST(BoxSpeech, ABoxWithASpokenTextShowsItsTextAndIsReadAsTheSpokenOne) {
  widgets::TBoxRequest turn{widgets::TBoxKind::Custom, QStringLiteral("Player 2 - Bob's Turn"),
                            QStringLiteral("Quintaro"), QPoint(50, 50)};
  turn.spoken = QStringLiteral("Ann: Chance 18, total 18. Bob's turn, 1 of 13. Ann leads by 18.");
  const auto box = widgets::MakeMessageBox(turn, nullptr, 0);
  const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Player 2 - Bob's Turn");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label))->text(QAccessible::Name), turn.spoken);
  turn.spoken.clear();
  const auto plain = widgets::MakeMessageBox(turn, nullptr, 0);
  const auto* shown = plain->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(shown))->text(QAccessible::Name),
            "Player 2 - Bob's Turn");
}
}  // namespace

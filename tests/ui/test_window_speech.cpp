#include <gtest/gtest.h>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "Version.h"
#include "store/HighScoreTable.h"
#include "store/Layout.h"
#include "support/AccessibleEvents.h"
#include "support/Fixture.h"
#include "support/MainProbe.h"
#include "ui/About.h"
#include "ui/HighScores.h"
#include "ui/Main.h"
#include "ui/New.h"
#include "ui/Quintaro.h"
#include "widgets/Controls.h"

namespace {
QString Name(QObject* object) { return Accessible(object)->text(QAccessible::Name); }
QAccessible::Role Role(QObject* object) { return Accessible(object)->role(); }

// The secondary windows as a screen reader reads them.
class WindowSpeech : public MainWindowTest {
 protected:
  // gtest builds a new fixture object for each test, so no event recorded in one test is counted
  // in another.
  AccessibleEvents events;
};

TEST_F(WindowSpeech, TheNameFieldsAreNamedByTheirLabelsNotByTheGroup) {
  TfrmNew dialog(w.get());
  dialog.show();
  EXPECT_EQ(Name(dialog.edtPlayer1), "Player 1 name");
  EXPECT_EQ(Name(dialog.edtPlayer2), "Player 2 name");
  // Each field is paired with the label that must name it. A field may have several label
  // relations, so one match among them is enough.
  for (auto [edit, label] :
       {std::pair{dialog.edtPlayer1, dialog.Label1}, std::pair{dialog.edtPlayer2, dialog.Label2}}) {
    bool byItsLabel = false;
    for (const auto& [other, relation] : Accessible(edit)->relations(QAccessible::Label))
      byItsLabel |= other->object() == label;
    EXPECT_TRUE(byItsLabel);
  }
  EXPECT_EQ(Role(dialog.Image1), QAccessible::Graphic);
  EXPECT_EQ(Name(dialog.Image1), "Quintaro");
  EXPECT_EQ(Name(dialog.rdoPlayer1), "Play Solo");
  EXPECT_EQ(Name(dialog.btnOK), "Start");
  // The two-player mode has not been chosen, so the second field is disabled, yet it has a spoken
  // name all the same.
  EXPECT_TRUE(Accessible(dialog.edtPlayer2)->state().disabled);
  // The visible texts stay as they are.
  EXPECT_EQ(dialog.Label1->text(), "Player 1");
  EXPECT_EQ(dialog.GroupBox1->title(), " Player ");
}

TEST_F(WindowSpeech, HighScoreRowsReadAsPlaceNameScoreAndDateWithTheNewEntryMarked) {
  w->EnsureRegistryDefaults();
  PutHighScoreRow(1, QStringLiteral("Cid"), 300);
  PutHighScoreRow(3, QStringLiteral("Dee"), 187);
  TfrmHighScores scores(w.get());
  scores.NewTopScorePlace = 3;
  scores.show();
  QLabel* first = scores.FindRowLabel(QStringLiteral("lblHSName"), 1);
  EXPECT_EQ(Role(first), QAccessible::ListItem);
  EXPECT_EQ(Name(first), "Place 1: Cid, 300 points, 05 Mar 2024");
  EXPECT_EQ(Name(scores.FindRowLabel(QStringLiteral("lblHSName"), 3)),
            "Place 3: Dee, 187 points, 05 Mar 2024, new entry");
  // The score and date belong to their row: a reader presenting the window
  // passes over them (and over the rows, which are read as the focus walks them).
  for (const char* column : {"lblHSVal", "lblHSDate"}) {
    QLabel* label = scores.FindRowLabel(QString::fromLatin1(column), 3);
    const auto labelled = Accessible(label)->relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1) << column;
    EXPECT_EQ(labelled[0].first->object(), scores.FindRowLabel(QStringLiteral("lblHSName"), 3));
  }
  EXPECT_TRUE(Accessible(scores.FindRowLabel(QStringLiteral("lblHSName"), 2))->state().invisible);
  EXPECT_EQ(scores.FindRowLabel(QStringLiteral("lblHSName"), 3)->text(), "Dee");
}

// The viewer has no button in view: its rows take the focus and are walked
// by the arrow keys; in the window at a game's end Enter on a row presses
// its button.
TEST_F(WindowSpeech, TheTopTenIsWalkedRowByRow) {
  w->EnsureRegistryDefaults();
  PutHighScoreRow(1, QStringLiteral("Cid"), 300);
  PutHighScoreRow(2, QStringLiteral("Dee"), 187);
  {
    TfrmHighScores viewer(w.get());
    viewer.GameInProgress = true;
    viewer.SetOuterWidth(TfrmHighScores::kNarrowWidth);
    viewer.show();
    viewer.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    QLabel* first = viewer.FindRowLabel(QStringLiteral("lblHSName"), 1);
    QLabel* second = viewer.FindRowLabel(QStringLiteral("lblHSName"), 2);
    ASSERT_TRUE(first->hasFocus());
    QTest::keyClick(first, Qt::Key_Down);
    EXPECT_TRUE(second->hasFocus());
    QTest::keyClick(second, Qt::Key_Down);  // the last filled row
    EXPECT_TRUE(second->hasFocus());
    QTest::keyClick(second, Qt::Key_Up);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_TRUE(Accessible(first)->state().focused);
  }
  TfrmHighScores scores(w.get());
  scores.btnClose->show();
  scores.show();
  scores.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&scores));
  ASSERT_TRUE(scores.btnNewGame->hasFocus());
  QTest::keyClick(scores.btnNewGame, Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QLabel* first = scores.FindRowLabel(QStringLiteral("lblHSName"), 1);
  ASSERT_TRUE(first->hasFocus()) << "Tab passes the buttons, then the rows";
  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_TRUE(scores.StartNewGame);
  EXPECT_FALSE(scores.isVisible());
}

TEST_F(WindowSpeech, TheCelebrationAndTheAboutTextsSayWhatTheyAre) {
  {
    // The celebration is never shown: its names and role must be there from construction. The
    // block destroys it before the About box is made.
    TfrmQuintaro celebration(w.get());
    EXPECT_EQ(Name(&celebration), "Five of a kind");
    EXPECT_EQ(Role(celebration.Image1), QAccessible::Graphic);
    EXPECT_EQ(Name(celebration.Image1), "Quintaro! Five of a kind");
  }
  TfrmAbout about(w.get());
  about.show();
  EXPECT_EQ(Name(&about), "Quintaro - About");
  for (QLabel* label : {about.Label2, about.Label3, about.Label4, about.Label5}) {
    EXPECT_EQ(Name(label), label->text());
    EXPECT_TRUE(Accessible(label)->text(QAccessible::Description).startsWith("A click opens "));
  }
}

TEST_F(WindowSpeech, AboutSaysEveryLineWhenItOpens) {
  TfrmAbout about(w.get());
  about.show();
  about.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
  ASSERT_TRUE(events.WaitForAnnouncements(1));
  // The whole list is compared, so the lines must come as one message; a second announcement by
  // this point would fail the test as well.
  EXPECT_EQ(events.Announcements(),
            QStringList{QStringLiteral("Quintaro. Proudly Presented By Korvel52. ") + QLatin1String(kMakerAddress) +
                        QStringLiteral(". Version: ") + QLatin1String(quintaro::kVersion) + QStringLiteral(".")});
  // Still nothing there takes the focus.
  for (QWidget* child : about.findChildren<QWidget*>()) EXPECT_EQ(child->focusPolicy(), Qt::NoFocus);
}

// From the keyboard the dialog behaves as it does under the mouse: an arrow
// key that changes the mode puts the focus where a click on the button does,
// and the Start button shows when it has the focus.
class NewGameKeys : public WindowSpeech {
 protected:
  // Replaces the dialog of an earlier call, so a reference returned before is dead after the next
  // call. The activation is checked with EXPECT because ASSERT cannot be used in a function that
  // returns a value.
  TfrmNew& Open() {
    dialog = std::make_unique<TfrmNew>(w.get());
    dialog->show();
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    return *dialog;
  }
  // The dialog was made on w, so it goes before the base's TearDown deals with the main window.
  void TearDown() override {
    dialog.reset();
    WindowSpeech::TearDown();
  }
  std::unique_ptr<TfrmNew> dialog;
};

TEST_F(NewGameKeys, ArrowKeysOnTheModeLandWhereAClickDoes) {
  struct Case {
    const char* first;
    const char* second;
    // A pointer to member, because the dialog does not exist yet when the cases are written; each
    // round applies it to its own dialog.
    QLineEdit* TfrmNew::*focus;
  };
  const Case cases[] = {
      {"Ann", "", &TfrmNew::edtPlayer2},  // the second name is missing
      {"", "", &TfrmNew::edtPlayer1},     // the first name is missing
  };
  for (const Case& c : cases) {
    TfrmNew& d = Open();
    d.edtPlayer1->setText(QString::fromLatin1(c.first));
    d.rdoPlayer1->setFocus(Qt::TabFocusReason);
    // In a group of radio buttons an arrow key moves the choice along with the focus, so this one
    // key press selects the two-player mode.
    QTest::keyClick(d.rdoPlayer1, Qt::Key_Down);
    // Lets queued events run before the focus is read, in case the move to the name field is among
    // them.
    QCoreApplication::processEvents();
    EXPECT_TRUE(d.rdoPlayer2->isChecked());
    EXPECT_TRUE(d.edtPlayer2->isEnabled());
    EXPECT_EQ(d.focusWidget(), d.*c.focus) << c.first;

    // Back to solo by key: the second name goes, the focus is in the first.
    d.edtPlayer2->setText(QStringLiteral("Bob"));
    // The first half left the focus in a name field, so it is put back on the chosen button before
    // the key is sent.
    d.rdoPlayer2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(d.rdoPlayer2, Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_TRUE(d.rdoPlayer1->isChecked());
    EXPECT_TRUE(d.edtPlayer2->text().isEmpty());
    EXPECT_EQ(d.focusWidget(), d.edtPlayer1);
  }
}

// With two mode buttons an arrow key always turns to the other one, also
// from the last; Alt+S and Alt+F choose from anywhere, the name fields too,
// without typing into them.
TEST_F(NewGameKeys, TheModeIsChosenByKeyFromAnywhereInTheDialog) {
  TfrmNew& d = Open();
  for (auto [from, key] : {std::pair{d.rdoPlayer2, Qt::Key_Down}, std::pair{d.rdoPlayer1, Qt::Key_Up}}) {
    d.rdoPlayer1->setChecked(true);
    from->setFocus(Qt::BacktabFocusReason);
    QTest::keyClick(from, key);
    QCoreApplication::processEvents();
    EXPECT_TRUE(d.rdoPlayer2->isChecked()) << from->text().toStdString();
  }

  d.rdoPlayer1->setChecked(true);
  QTest::keyClicks(d.edtPlayer1, "Ann");
  QTest::keyClick(d.edtPlayer1, Qt::Key_F, Qt::AltModifier);
  EXPECT_TRUE(d.rdoPlayer2->isChecked());
  EXPECT_EQ(d.focusWidget(), d.edtPlayer2);
  QTest::keyClicks(d.edtPlayer2, "Bob");
  QTest::keyClick(d.edtPlayer2, Qt::Key_S, Qt::AltModifier);
  EXPECT_TRUE(d.rdoPlayer1->isChecked());
  EXPECT_EQ(d.focusWidget(), d.edtPlayer1);
  EXPECT_EQ(d.edtPlayer1->text(), "Ann");
  EXPECT_TRUE(d.edtPlayer2->text().isEmpty());
  EXPECT_EQ(Accessible(d.edtPlayer1)->text(QAccessible::Description), "Play Solo is chosen; Alt+F plays with a friend.");

  // Enter starts the mode shown.
  QTest::keyClick(d.edtPlayer1, Qt::Key_F, Qt::AltModifier);
  QTest::keyClicks(d.edtPlayer2, "Bob");
  QTest::keyClick(d.edtPlayer2, Qt::Key_Return);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.Player2, "Bob");
}

// The remembered mode and second name are said as the dialog opens.
TEST_F(NewGameKeys, TheRememberedModeAndSecondNameAreSaidAtOpening) {
  dialog = std::make_unique<TfrmNew>(w.get());
  dialog->edtPlayer1->setText(QStringLiteral("Ann"));
  dialog->edtPlayer2->setText(QStringLiteral("Bob"));
  dialog->show();
  EXPECT_TRUE(dialog->rdoPlayer2->isChecked());
  for (QLineEdit* field : {dialog->edtPlayer1, dialog->edtPlayer2})
    EXPECT_EQ(Accessible(field)->text(QAccessible::Description),
              "With Friend is chosen, Player 2: Bob; Alt+S plays solo.");
}

TEST_F(NewGameKeys, StartShowsTheFocusThatTheKeyboardGaveIt) {
  TfrmNew& d = Open();
  QTest::keyClicks(d.edtPlayer1, "Ann");
  // Taken while the focus is in the name field; both later pictures of the button are compared
  // with this one.
  const QImage unfocused = d.btnOK->grab().toImage();
  // Given by the mouse, the focus shows nothing new: the button looks as ever.
  QTest::mousePress(d.btnOK, Qt::LeftButton);
  ASSERT_TRUE(d.btnOK->hasFocus());
  // Raises the button without a release, so no click is sent and the dialog does not act on Start.
  // Left down, it would be drawn pressed and differ from the first picture.
  d.btnOK->setDown(false);
  EXPECT_EQ(d.btnOK->grab().toImage(), unfocused);

  // Takes the focus off the button, so that the Tab key can give it back as a keyboard focus.
  d.edtPlayer1->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(d.edtPlayer1, Qt::Key_Tab);  // the disabled second name is passed over
  ASSERT_EQ(d.focusWidget(), d.btnOK);
  const QImage focused = d.btnOK->grab().toImage();
  int differ = 0;
  for (int y = 0; y < focused.height(); ++y)
    for (int x = 0; x < focused.width(); ++x) differ += focused.pixel(x, y) != unfocused.pixel(x, y);
  // The bound is half a one-pixel outline, roughly. On a button of 75 by 25 pixels more than 100
  // pixels must differ, where a full outline has 196, so a dotted or slightly inset frame can
  // still pass.
  EXPECT_GT(differ, focused.width() + focused.height()) << "a frame round the caption";
}

}  // namespace

/*
 * Drives the new-game dialog with clicks, keys and direct calls, then checks its mode, focus,
 * Start button, stored names and the values it hands back. Most cases get the dialog from Open(),
 * which shows it without blocking and keeps the object alive after it closes, so results can still
 * be read. Cases that go through w->NewGame() work inside a callback set beforehand with OnModal.
 * A message is announced to dialogs before the step that raises it. Openings within a case share
 * the store, so what one saves decides how the next one starts.
 */
#include <gtest/gtest.h>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "registry/Registry.h"
#include "store/Layout.h"
#include "store/PlayerNames.h"
#include "support/Fixture.h"
#include "support/MainProbe.h"
#include "ui/Main.h"
#include "strategy/Table.h"
#include "ui/New.h"
#include "ui/StrategyTable.h"
#include "ui/mainwindow/Controls.h"
#include "widgets/Colors.h"
#include "widgets/Modal.h"

namespace {
using Kind = ScriptedDialogs::Kind;

class NewGameDialog : public MainWindowTest {
 protected:
  void TearDown() override {
    // The dialog is a child of w but owned by the unique_ptr. It must go before the base class
    // takes the window down: a parent deletes its children, and the pointer would then delete the
    // dialog a second time.
    dialog.reset();
    MainWindowTest::TearDown();
    // A stand-in table a case handed over is no later case's.
    strategytable::UseTable(nullptr);
  }
  // The dialog as NewGame shows it, but left open for the test to look at.
  TfrmNew& Open() {
    // The new dialog is built before the assignment destroys the previous one, so for a moment
    // both exist. A reference from an earlier Open() dangles once this returns.
    dialog = std::make_unique<TfrmNew>(w.get());
    dialog->show();
    return *dialog;
  }
  static QColor Background(QLineEdit* edit) { return edit->palette().color(QPalette::Base); }
  QString Stored(const QString& value) {
    // A fresh read-only registry object on each call makes the answer come from the store and not
    // from the dialog's fields. A failed open is an EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    registry::TRegistry registry(registry::KEY_READ);
    EXPECT_TRUE(registry.OpenKeyReadOnly(kCurPlayerKey));
    return registry.ReadString(value);
  }

  std::unique_ptr<TfrmNew> dialog;
};

TEST_F(NewGameDialog, WithoutStoredNamesOpensSoloWithStartWaitingForANonBlankName) {
  TfrmNew& d = Open();
  EXPECT_EQ(d.windowTitle(), "Quintaro - New Game");
  EXPECT_EQ(d.size(), QSize(749, 536));
  EXPECT_TRUE(d.rdoPlayer1->isChecked());
  EXPECT_TRUE(d.edtPlayer1->text().isEmpty());
  EXPECT_FALSE(d.edtPlayer2->isEnabled());
  EXPECT_EQ(Background(d.edtPlayer2), widgets::clBtnFace());
  EXPECT_EQ(d.focusWidget(), d.edtPlayer1);
  EXPECT_FALSE(d.btnOK->isEnabled());

  // The edit keeps these three blanks, so the next key makes the text "   A": leading blanks do
  // not spoil a name.
  QTest::keyClicks(d.edtPlayer1, "   ");
  EXPECT_FALSE(d.btnOK->isEnabled()) << "blanks are no name";
  QTest::keyClicks(d.edtPlayer1, "A");
  EXPECT_TRUE(d.btnOK->isEnabled());
  d.edtPlayer1->setText(QStringLiteral("\t "));
  EXPECT_FALSE(d.btnOK->isEnabled()) << "control characters count as blanks";
}

TEST_F(NewGameDialog, StoredNamesChooseTheMode) {
  struct Case {
    const char* name;
    const char* name2;
    bool withFriend;
  };
  // Only the second name differs between the cases: "Bob" opens with a friend, an empty one opens
  // solo with the second edit grey. The names are saved before Open() because the dialog reads
  // them as it is made.
  for (const Case& c : {Case{"Ann", "Bob", true}, Case{"Ann", "", false}}) {
    SCOPED_TRACE(c.name2);
    SavePlayerNames(QString::fromUtf8(c.name), QString::fromUtf8(c.name2));
    TfrmNew& d = Open();
    EXPECT_EQ(d.rdoPlayer2->isChecked(), c.withFriend);
    EXPECT_EQ(d.edtPlayer1->text(), c.name);
    EXPECT_EQ(d.edtPlayer2->text(), c.name2);
    EXPECT_EQ(d.edtPlayer2->isEnabled(), c.withFriend);
    EXPECT_EQ(Background(d.edtPlayer2), c.withFriend ? widgets::clWhite : widgets::clBtnFace());
    EXPECT_EQ(d.focusWidget(), d.edtPlayer1);
    EXPECT_TRUE(d.btnOK->isEnabled());
  }
}

TEST_F(NewGameDialog, AStoredNameIsCutToThirtyAndNeitherEditTakesAThirtyFirstCharacter) {
  SavePlayerNames(QString(40, QLatin1Char('x')), QString());
  TfrmNew& d = Open();
  EXPECT_EQ(d.edtPlayer1->text(), QString(30, QLatin1Char('x')));
  // A disabled edit takes no keys, so the friend mode comes first. Of the 31 keys sent to it, the
  // last one is dropped.
  d.rdoPlayer2->click();
  QTest::keyClicks(d.edtPlayer2, QString(31, QLatin1Char('y')));
  EXPECT_EQ(d.edtPlayer2->text(), QString(30, QLatin1Char('y')));
}

TEST_F(NewGameDialog, WithFriendFocusesTheFirstMissingName) {
  TfrmNew& d = Open();
  d.rdoPlayer2->click();
  EXPECT_TRUE(d.edtPlayer2->isEnabled());
  EXPECT_EQ(Background(d.edtPlayer2), widgets::clWhite);
  EXPECT_EQ(d.focusWidget(), d.edtPlayer1) << "no first name yet";

  // Back to solo, so that the next click on the friend button is a real change of mode. With "Ann"
  // filled in, the first missing name is now the second.
  d.rdoPlayer1->click();
  QTest::keyClicks(d.edtPlayer1, "Ann");
  d.rdoPlayer2->click();
  EXPECT_EQ(d.focusWidget(), d.edtPlayer2);

  // The focus is put where a change of mode would not leave it: with "Ann" present, a repeated
  // switch would move it to the second edit.
  d.edtPlayer1->setFocus();
  d.rdoPlayer2->click();  // already chosen: nothing happens
  EXPECT_EQ(d.focusWidget(), d.edtPlayer1);
}

TEST_F(NewGameDialog, StartRefusesAMissingSecondNameAndStaysOpen) {
  TfrmNew& d = Open();
  // click() does nothing on a disabled button, so the message expected below also shows that a
  // first name alone is enough to enable Start.
  QTest::keyClicks(d.edtPlayer1, "Ann");
  d.rdoPlayer2->click();
  QTest::keyClicks(d.edtPlayer2, "  ");
  dialogs.Expect(Kind::Message, "Require a name for Player 2");
  d.btnOK->click();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.focusWidget(), d.edtPlayer2);
  EXPECT_TRUE(sounds.played.empty());
  EXPECT_TRUE(d.Player1.isEmpty());
}

TEST_F(NewGameDialog, StartRefusesABlankFirstName) {
  // Start is disabled then, so only a direct call can get here.
  TfrmNew& d = Open();
  d.edtPlayer2->setFocus();
  dialogs.Expect(Kind::Message, "Require a name for Player 1");
  d.btnOKClick();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.focusWidget(), d.edtPlayer1);
}

TEST_F(NewGameDialog, GoingBackToSoloDiscardsTheSecondName) {
  TfrmNew& d = Open();
  d.rdoPlayer2->click();
  QTest::keyClicks(d.edtPlayer2, "Bob");
  d.rdoPlayer1->click();
  EXPECT_TRUE(d.edtPlayer2->text().isEmpty());
  EXPECT_FALSE(d.edtPlayer2->isEnabled());
  EXPECT_EQ(Background(d.edtPlayer2), widgets::clBtnFace());
  // Choosing the friend again shows that the name was erased, not just hidden while its edit was
  // disabled.
  d.rdoPlayer2->click();
  EXPECT_TRUE(d.edtPlayer2->text().isEmpty());
}

TEST_F(NewGameDialog, StartHandsOverTrimmedNamesSavesThemAndClicks) {
  struct Case {
    const char* typed2;  // nullptr: solo
    const char* player2;
  };
  for (const Case& c : {Case{nullptr, ""}, Case{" \tBob  ", "Bob"}}) {
    SCOPED_TRACE(c.player2);
    // Both rounds share one record of sounds. Without clearing it, the second round would count
    // two files and fail the check for exactly one.
    sounds.played.clear();
    TfrmNew& d = Open();
    d.edtPlayer1->setText(QStringLiteral("  Ann  "));
    if (c.typed2) {
      d.rdoPlayer2->click();
      d.edtPlayer2->setText(QString::fromUtf8(c.typed2));
    } else {
      d.rdoPlayer1->click();
    }
    d.btnOK->click();
    // Closing only hides this dialog, as the fixture still owns it. That is why its result and
    // both names can be read afterwards.
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Player1, "Ann");
    EXPECT_EQ(d.Player2, c.player2);
    EXPECT_EQ(Stored(kPlayer1Value), "Ann");
    EXPECT_EQ(Stored(kPlayer2Value), c.player2);
    ASSERT_EQ(sounds.Files().size(), 1u);
    EXPECT_TRUE(sounds.Files()[0].endsWith("Sounds/Hold.wav"));
  }
}

TEST_F(NewGameDialog, NoSoundOnStartWhileMuted) {
  // The main window hands its sound switch to the dialog it opens.
  Session(w).pMute = true;
  // NewGame() does not return until the dialog closes, so the callback has to be in place first
  // and has to press Start itself. An ASSERT in it leaves only the callback, not the test.
  OnModal([&](QDialog* window) {
    auto* d = qobject_cast<TfrmNew*>(window);
    ASSERT_NE(d, nullptr);
    QTest::keyClicks(d->edtPlayer1, "Ann");
    d->btnOK->click();
    EXPECT_FALSE(d->isVisible());
  });
  w->NewGame();
  EXPECT_TRUE(sounds.played.empty());
}

TEST_F(NewGameDialog, EnterPressesStartOnlyWhileEnabled) {
  TfrmNew& d = Open();
  QTest::keyClick(d.edtPlayer1, Qt::Key_Return);
  EXPECT_TRUE(d.isVisible()) << "Start is disabled without a name";
  QTest::keyClicks(d.edtPlayer1, "Ann");
  // Return is now sent from a radio button, so the key has to reach Start from outside the name
  // edit too.
  d.rdoPlayer1->setFocus();
  QTest::keyClick(d.rdoPlayer1, Qt::Key_Return);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.Player1, "Ann");
}

TEST_F(NewGameDialog, NeitherEscapeNorTheWindowManagerCloseIt) {
  TfrmNew& d = Open();
  EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(d.windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  QTest::keyClick(d.edtPlayer1, Qt::Key_Escape);
  EXPECT_TRUE(d.isVisible());
  // close() returns false when the window turns the close event down, which is what a request from
  // the window manager would meet as well.
  EXPECT_FALSE(d.close());
  EXPECT_TRUE(d.isVisible());
}

TEST_F(NewGameDialog, NewGameShowsItModallyAndFreesIt) {
  SavePlayerNames(QStringLiteral("Ann"), QStringLiteral("Bob"));
  // Set by the callback and afterwards only compared with null, to prove that the callback ran.
  // The dialog is freed by then, so it must not be dereferenced.
  TfrmNew* seen = nullptr;
  OnModal([&](QDialog* window) {
    seen = qobject_cast<TfrmNew*>(window);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(frmNew, seen);
    EXPECT_EQ(seen->parentWidget(), w.get());
    seen->btnOK->click();
  });
  w->NewGame();
  EXPECT_NE(seen, nullptr);
  EXPECT_EQ(frmNew, nullptr);
  EXPECT_EQ(w->PlayerName(1), "Bob");
  // isVisibleTo asks whether the panel would show if the main window did, so the check does not
  // depend on the window being on screen.
  EXPECT_TRUE(Ui(w).pnlOtherPlayer->isVisibleTo(w.get()));
  EXPECT_TRUE(w->findChildren<TfrmNew*>().isEmpty()) << "the dialog is freed when it closes";
}
}  // namespace

namespace {
TEST_F(NewGameDialog, TheComputerIsChosenWithItsStrengthAndRememberedForTheNextGame) {
  // Choosing the computer makes its table ready: a stand-in, so that no
  // table is built here nor written into the user's cache.
  strategytable::UseTable(std::make_shared<strategy::TTable>());
  // A stored friend opens the dialog with "Bob" filled in, which gives the switch to the computer
  // a name to remove.
  SavePlayerNames(QStringLiteral("Ann"), QStringLiteral("Bob"));
  TfrmNew& d = Open();
  EXPECT_FALSE(d.cmbStrength->isEnabled()) << "offered only with the computer";
  d.rdoComputer->click();
  EXPECT_TRUE(d.cmbStrength->isEnabled());
  EXPECT_TRUE(d.edtPlayer2->text().isEmpty()) << "the friend's name goes, as in a game alone";
  EXPECT_FALSE(d.edtPlayer2->isEnabled());
  d.cmbStrength->setCurrentIndex(d.cmbStrength->findText(QStringLiteral("Casual")));
  d.btnOK->click();
  EXPECT_EQ(d.Player2, "Computer");
  EXPECT_EQ(d.Opponent, "casual");
  // The game gets "Computer" as the second name but the store gets an empty one. A stored
  // "Computer" would read as a friend's name at the next opening.
  EXPECT_TRUE(Stored(kPlayer2Value).isEmpty());

  // This opening destroys the first dialog, so d must not be used below.
  TfrmNew& again = Open();
  EXPECT_TRUE(again.rdoComputer->isChecked());
  EXPECT_EQ(again.cmbStrength->currentText(), "Casual");
  // Back to a friend: the computer is no longer the answer, nor remembered.
  again.rdoPlayer2->click();
  EXPECT_FALSE(again.cmbStrength->isEnabled());
  again.edtPlayer2->setText(QStringLiteral("Bob"));
  again.btnOK->click();
  EXPECT_EQ(again.Player2, "Bob");
  EXPECT_TRUE(again.Opponent.isEmpty());
  // The third opening reads what the second one saved, and destroys it. Nothing may use again
  // after this line.
  EXPECT_FALSE(Open().rdoComputer->isChecked());
}
}  // namespace

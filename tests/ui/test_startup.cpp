/*
 * Runs the main window's start-up from an empty profile, without its pictures and with a damaged
 * store, and checks what is shown, in which order, and what state the game reaches. Start() builds
 * the window and calls FormCreate(), which runs the first new-game dialog before it returns. Each
 * case therefore sets its expected messages and its StartSoloAs() callback first, calls Start(),
 * and then looks at the window, the game and the store. The last case covers only the window's
 * destruction.
 */
#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "platform/Application.h"
#include "registry/Registry.h"
#include "store/Layout.h"
#include "support/Fixture.h"
#include "support/MainProbe.h"
#include "ui/Main.h"
#include "ui/New.h"
#include "ui/mainwindow/Controls.h"
#include "widgets/Colors.h"

namespace {
using Kind = ScriptedDialogs::Kind;

class StartUp : public QuintaroTest {
 protected:
  // The program's entry: the global reference first, then the creation handler.
  void Start() {
    // The window is stored in main before FormCreate() runs, because the dialog's callback reads
    // main while that call is still in progress.
    main.reset(new TfrmMain);
    frmMain = main.get();
    main->FormCreate();
  }
  void TearDown() override {
    main.reset();
    QuintaroTest::TearDown();
  }
  // What the first new-game dialog finds, and a player starting a solo game.
  void StartSoloAs(const QString& name, std::function<void(TfrmNew*)> check = {}) {
    // The callback runs after StartSoloAs has returned, so name and check are captured by value.
    // main is reached through this: it is still null here and is filled by Start().
    OnModal([=, this](QDialog* window) {
      auto* dialog = qobject_cast<TfrmNew*>(window);
      ASSERT_NE(dialog, nullptr);
      EXPECT_FALSE(main->isVisible()) << "the main window shows only after the dialog";
      // The check comes before the name is typed, so it sees the edits and the store as start-up
      // left them.
      if (check) check(dialog);
      dialog->edtPlayer1->setText(name);
      dialog->btnOK->click();
    });
  }
  MainWindowPtr main;
};

TEST_F(StartUp, AFreshProfileGetsItsStoreSilentlyBeforeTheFirstDialog) {
  StartSoloAs(QStringLiteral("Ann"), [](TfrmNew* dialog) {
    registry::TRegistry registry(registry::KEY_READ);
    ASSERT_TRUE(registry.OpenKeyReadOnly(kCurPlayerKey));
    // Asking for the type proves that the value exists. Reading an empty name would not show
    // whether it had been written.
    EXPECT_EQ(registry.GetDataType(kPlayer2Value), registry::rdString);
    ASSERT_TRUE(registry.OpenKeyReadOnly(kHighScoresKey));
    EXPECT_EQ(registry.GetDataType(HSValue(10)), registry::rdInteger);
    EXPECT_TRUE(dialog->edtPlayer1->text().isEmpty());
    EXPECT_TRUE(dialog->edtPlayer2->text().isEmpty());
    EXPECT_TRUE(dialog->rdoPlayer1->isChecked());
  });
  Start();
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_FALSE(Session(main).pMute);
  EXPECT_EQ(Session(main).FAppDir, platform::ExeDir());
  EXPECT_EQ(Session(main).FFontHintColor, widgets::clTeal);
  EXPECT_EQ(Session(main).FFontSetColor, widgets::clNavy);
  // Cells count from 0, so index 12 is the thirteenth, in line with the 13 turns checked below.
  EXPECT_EQ(Ui(main).FCells[12], Ui(main).edtChance);
  EXPECT_TRUE(Ui(main).edtChance->isReadOnly());
  EXPECT_FALSE(Session(main).FRollPic.isNull());
  EXPECT_EQ(main->PlayerName(0), "Ann");
  EXPECT_EQ(Game(main).TurnNumber(), 1);
  EXPECT_EQ(Game(main).MaxTurns(), 13);
}

TEST_F(StartUp, WithoutTheImagesFolderTheMissingFilesComeFirstThenTheDialog) {
  QTemporaryDir bare;  // an install that lost its Images folder
  ASSERT_TRUE(bare.isValid());
  // The folder is switched before Start(), since the pictures are loaded during start-up. The
  // empty directory lacks all eight: six dice and two of the roll.
  platform::SetExeDirOverride(bare.path());
  dialogs.Expect(Kind::Message,
                 "Some game files are missing or could not be read:"
                 "\r\nImages/Dice1.jpg\r\nImages/Dice2.jpg\r\nImages/Dice3.jpg\r\nImages/Dice4.jpg"
                 "\r\nImages/Dice5.jpg\r\nImages/Dice6.jpg\r\nImages/DiceRoll.jpg\r\nImages/DiceRoll2.jpg");
  // One message already shown when the dialog opens proves the order: the missing files are
  // reported first.
  StartSoloAs(QStringLiteral("Ann"), [this](TfrmNew*) { EXPECT_EQ(dialogs.Shown().size(), 1u); });
  Start();
  EXPECT_EQ(main->PlayerName(0), "Ann");
  EXPECT_EQ(Game(main).TurnNumber(), 1) << "the game goes on with empty pictures";
}

// The store's layout damaged in one byte of a column's name: the header and
// the pages are fine, every statement fails. The game starts all the same,
// says what it could not do, and leaves the file as it found it.
TEST_F(StartUp, ADamagedStoreIsReportedAndTheGameStartsAllTheSame) {
  {
    // A sound store holding "Ann" is made first, and the registry object goes out of scope before
    // the file's bytes are touched.
    registry::TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kCurPlayerKey, true));
    registry.WriteString(kPlayer1Value, QStringLiteral("Ann"));
    registry.CloseKey();
  }
  const QString store = registry::RegistryFilePath();
  QFile file(store);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  QByteArray bytes = file.readAll();
  const qsizetype at = bytes.indexOf("data BLOB");
  ASSERT_GE(at, 0);
  // Turns "data BLOB" into "dbta BLOB". The length stays the same, so nothing else in the file
  // moves.
  bytes[at + 1] = 'b';
  // Reading left the position at the end of the file; without going back, the write would append a
  // second copy.
  file.seek(0);
  file.write(bytes);
  file.close();

  // What happened, then the file and what the player can do about it.
  const QString damaged = QStringLiteral(
                              "\r\rThe game's store %1 is damaged or belongs to another program; it was left as it is. "
                              "Move the folder %2 aside to start afresh.")
                              .arg(store, QFileInfo(store).path());
  dialogs.Expect(Kind::Message, "Error Creating Registry Value:\rQuintaro - Current User" + damaged);
  dialogs.Expect(Kind::Message, "Error Creating Registry Value:\rQuintaro - High Scores" + damaged);
  // The edit is empty although "Ann" was stored, because the damaged store cannot be read. The
  // start goes on with a name typed by hand, and saving that name brings the third message.
  StartSoloAs(QStringLiteral("Bob"), [](TfrmNew* dialog) { EXPECT_EQ(dialog->edtPlayer1->text(), ""); });
  dialogs.Expect(Kind::Message, "Error Saving Registry Value:\rQuintaro - Current User" + damaged);
  Start();
  EXPECT_EQ(main->PlayerName(0), "Bob");
  EXPECT_EQ(Game(main).TurnNumber(), 1);
  QFile after(store);
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  // The bytes are compared inside EXPECT_TRUE, so a failure prints the short text and not two
  // whole files.
  EXPECT_TRUE(after.readAll() == bytes) << "the damaged store was written";
}

TEST_F(StartUp, DestroyingTheMainWindowClearsItsGlobalReference) {
  // A plain pointer is used instead of main, so that the deletion happens inside the test and
  // frmMain can be checked right after it. FormCreate() is not called, so no dialog opens.
  auto* window = new TfrmMain;
  frmMain = window;
  delete window;
  EXPECT_EQ(frmMain, nullptr);
}
}  // namespace

/*
 * Checks the two player names on their way into the store and back. Saving trims and writes Name
 * before Name2; loading cuts long text and leaves the caller's strings untouched when it finds
 * nothing usable. Several tests write or read the raw values directly, so that saving and loading
 * are each checked without the other.
 */
#include "StoreTest.h"
#include "store/Layout.h"
#include "store/PlayerNames.h"

using namespace registry;

namespace {

class PlayerNames : public StoreTest {};

const QString kDie = QString::fromUtf16(u"\U0001F3B2");  // one character, two UTF-16 units

TEST_F(PlayerNames, AnyTextComesBackExactly) {
  const std::vector<QString> names = {
      "Ann",
      QString::fromUtf16(u"Zoë Ærøskøbing ") + kDie,
      "O'Brien \"the\" 100%",
      "%USERPROFILE%",
      "x'); DROP TABLE reg_values;--",
      "<b>Ann</b> & co",
      QString("a\tb\x01"
              "c") +
          QChar(u'\0') + "d",
      QString(30, QChar(u'W')),
      QString(28, QChar(u'x')) + kDie,
  };
  for (const QString& name : names) {
    Show(SavePlayerNames(name, name));
    QString player1, player2;
    LoadPlayerNames(player1, player2);
    EXPECT_EQ(player1, name) << name.toStdString();
    EXPECT_EQ(player2, name) << name.toStdString();
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(PlayerNames, LoadingCutsTo30UnitsWithoutSplittingACharacter) {
  const QString blanks = "  Ann  ";
  const QString a29 = QString(29, QChar(u'a'));
  const std::vector<std::pair<QString, QString>> cases = {
      {QString(31, QChar(u'a')), QString(30, QChar(u'a'))},
      {a29 + kDie, a29},  // the pair would be split: cut before it
      {a29.left(28) + kDie + "z", a29.left(28) + kDie},
      {blanks, blanks},  // names are not trimmed when they are loaded
  };
  // The limit counts UTF-16 units. 29 letters and the die make 31, and a cut at 30 would keep half
  // of the die, so 29 units remain. With 28 letters the die fills units 29 and 30, and just the
  // "z" goes. Name2 is stored as REG_EXPAND_SZ to show that both string types load alike.
  for (const auto& [stored, shown] : cases) {
    Put(kCurPlayerKey, {{"Name", REG_SZ, Sz(stored)}, {"Name2", REG_EXPAND_SZ, Sz(stored)}});
    QString player1, player2;
    LoadPlayerNames(player1, player2);
    EXPECT_EQ(player1, shown) << stored.toStdString();
    EXPECT_EQ(player2, shown) << stored.toStdString();
  }
}

TEST_F(PlayerNames, NothingStoredLeavesTheEditsAlone) {
  QString player1 = "typed 1", player2 = "typed 2";
  LoadPlayerNames(player1, player2);
  EXPECT_EQ(player1, "typed 1");
  EXPECT_EQ(player2, "typed 2");
  EXPECT_FALSE(StoreFileExists()) << "loading never creates the store";

  // A value of the wrong type and an empty string both count as nothing stored, even though the
  // key now exists.
  Put(kCurPlayerKey, {{"Name", REG_DWORD, Dword(65)}, {"Name2", REG_SZ, Sz("")}});
  LoadPlayerNames(player1, player2);
  EXPECT_EQ(player1, "typed 1");
  EXPECT_EQ(player2, "typed 2");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(PlayerNames, SavingTrimsAndAlwaysWritesTheSecondName) {
  // Stores a second name first, so that the next save has one to overwrite: skipping an empty
  // Name2 would leave "Bob" behind.
  Show(SavePlayerNames("Ann", "Bob"));
  Show(SavePlayerNames(" \t Ann  \r\n", ""));
  EXPECT_EQ(Get(kCurPlayerKey, "Name"), (TRegValue{REG_SZ, Sz("Ann")}));
  EXPECT_EQ(Get(kCurPlayerKey, "Name2"), (TRegValue{REG_SZ, Sz("")})) << "a solo game clears the second name";
  // Only blanks and control characters are trimmed, not other spaces.
  Show(SavePlayerNames(QString::fromUtf16(u"\u00A0Ann\u3000"), "Bob"));
  EXPECT_EQ(Get(kCurPlayerKey, "Name"), (TRegValue{REG_SZ, Sz(QString::fromUtf16(u"\u00A0Ann\u3000"))}));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(PlayerNames, AKeyThatCannotBeCreatedIsReported) {
  // A plain file at this path keeps the folder from being made there, so the key cannot be created
  // either.
  WriteFile(ProfileDir() + "/Korvel52/Quintaro", "a file where the folder belongs");
  RecordBoxes();
  Show(SavePlayerNames("Ann", "Bob"));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Error Saving Registry Value:\rQuintaro - Current User");
}

TEST_F(PlayerNames, ARegistryErrorSkipsTheLaterWrite) {
  const std::vector<std::tuple<QString, QString, QString>> cases = {
      // failing value, then what Name and Name2 hold afterwards
      {"Name", "Old1", "Old2"},
      {"Name2", "Ann", "Old2"},
  };
  for (const auto& [failing, name, name2] : cases) {
    // Puts both old names back before each case, since the case before may have changed one. A
    // failure on Name stops the save before Name2 is tried; a failure on Name2 comes after "Ann"
    // is written, and that write is kept, not undone.
    Show(SavePlayerNames("Old1", "Old2"));
    registry::SetRegistryFaultHook([&](const QString& value) { return value == failing; });
    RecordBoxes();
    boxes.clear();
    Show(SavePlayerNames("Ann", "Bob"));
    // The hook must go before the next round, whose first save would otherwise fail too. It also
    // refers to this round's variables.
    registry::SetRegistryFaultHook(nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Could not save the player names:\r\nFailed to set data for '" + failing + "'");
    EXPECT_TRUE(boxes[0].storeFree);
    EXPECT_EQ(Get(kCurPlayerKey, "Name"), (TRegValue{REG_SZ, Sz(name)})) << failing.toStdString();
    EXPECT_EQ(Get(kCurPlayerKey, "Name2"), (TRegValue{REG_SZ, Sz(name2)})) << failing.toStdString();
  }
}

}  // namespace

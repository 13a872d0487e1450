// The questions answer to the letters the player's language marks on their
// buttons, and to Y and N whatever the language, with the game's and Qt's
// translations installed as the game installs them.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>

#include <memory>
#include <optional>

#include "support/Fixture.h"
#include "ui/Translations.h"
#include "widgets/Dialogs.h"

namespace {

class QuestionKeys : public QuintaroTest {
 protected:
  void SetUp() override {
    QuintaroTest::SetUp();
    if (qEnvironmentVariableIsSet("LANGUAGE")) FSavedLanguage = qgetenv("LANGUAGE");
  }
  void TearDown() override {
    if (FSavedLanguage) qputenv("LANGUAGE", *FSavedLanguage);
    else qunsetenv("LANGUAGE");
    QuintaroTest::TearDown();
  }

  // The answer a box gives to one key pressed without Alt, as a player
  // types it: the key and the letter it writes.
  static std::optional<QMessageBox::StandardButton> Answer(QMessageBox& box, int key, const QString& letter) {
    box.show();
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key(key), letter, Qt::NoModifier);
    if (!QTest::qWaitFor([&] { return box.clickedButton() != nullptr; }, 2000)) return std::nullopt;
    return box.standardButton(box.clickedButton());
  }

 private:
  std::optional<QByteArray> FSavedLanguage;
};

TEST_F(QuestionKeys, TheTranslationsOwnLettersAndYAndNCloseTheBox) {
  struct TKey {
    int key;
    const char16_t* letter;
    QMessageBox::StandardButton answer;
  };
  struct TCase {
    const char* language;
    const char16_t* yes;  // the Yes button's text in that language
    std::vector<TKey> keys;
  } const cases[] = {
      {"ru",
       u"&Да",
       {{0x0414, u"д", QMessageBox::Yes},
        {0x041D, u"н", QMessageBox::No},
        {Qt::Key_Y, u"y", QMessageBox::Yes},
        {Qt::Key_N, u"n", QMessageBox::No}}},
      {"de",
       u"&Ja",
       {{Qt::Key_J, u"j", QMessageBox::Yes}, {Qt::Key_N, u"n", QMessageBox::No}, {Qt::Key_Y, u"y", QMessageBox::Yes}}},
      {"fr",
       u"&Oui",
       {{Qt::Key_O, u"o", QMessageBox::Yes}, {Qt::Key_N, u"n", QMessageBox::No}, {Qt::Key_Y, u"y", QMessageBox::Yes}}},
      {"pl",
       u"&Tak",
       {{Qt::Key_T, u"t", QMessageBox::Yes}, {Qt::Key_N, u"n", QMessageBox::No}, {Qt::Key_Y, u"y", QMessageBox::Yes}}},
      // Qt ships no words of its own for these: the game's answer.
      {"sv",
       u"&Ja",
       {{Qt::Key_J, u"j", QMessageBox::Yes}, {Qt::Key_N, u"n", QMessageBox::No}, {Qt::Key_Y, u"y", QMessageBox::Yes}}},
      {"id",
       u"&Ya",
       {{Qt::Key_T, u"t", QMessageBox::No}, {Qt::Key_Y, u"y", QMessageBox::Yes}, {Qt::Key_N, u"n", QMessageBox::No}}},
      {"pt_PT",
       u"&Sim",
       {{Qt::Key_S, u"s", QMessageBox::Yes}, {Qt::Key_N, u"n", QMessageBox::No}, {Qt::Key_Y, u"y", QMessageBox::Yes}}},
      {"C", u"&Yes", {{Qt::Key_Y, u"y", QMessageBox::Yes}, {Qt::Key_N, u"n", QMessageBox::No}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.language);
    qputenv("LANGUAGE", c.language);
    const TInstalledTranslations installed = InstallTranslations(GameDir() + QStringLiteral("translations"));
    for (const TKey& k : c.keys) {
      SCOPED_TRACE(QString::fromUtf16(k.letter).toStdString());
      const std::unique_ptr<QMessageBox> box = widgets::MakeMessageBox(
          {widgets::TBoxKind::Question, QStringLiteral("?"), QStringLiteral("?"), std::nullopt}, nullptr, 0);
      ASSERT_EQ(box->button(QMessageBox::Yes)->text(), QString::fromUtf16(c.yes));
      EXPECT_EQ(Answer(*box, k.key, QString::fromUtf16(k.letter)), k.answer);
    }
  }
}

// Where Qt has no file for Portugal's Portuguese it reads Brazil's, whose
// words the game's file does not carry (Cancel); Swedish has none at all.
TEST_F(QuestionKeys, QtsNearestFileStandsInForOneItLacks) {
  {
    qputenv("LANGUAGE", "pt_PT");
    const TInstalledTranslations installed = InstallTranslations(GameDir() + QStringLiteral("translations"));
    ASSERT_TRUE(installed.qt);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
  }
  qputenv("LANGUAGE", "sv");
  const TInstalledTranslations installed = InstallTranslations(GameDir() + QStringLiteral("translations"));
  EXPECT_FALSE(installed.qt);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
}

// A letter that answers nothing leaves the box up, and Alt with Y is not
// a plain Y.
TEST_F(QuestionKeys, OtherKeysLeaveTheBoxUp) {
  for (const auto& [key, modifiers] : {std::pair{Qt::Key_X, Qt::NoModifier}, {Qt::Key_Y, Qt::ControlModifier}}) {
    const std::unique_ptr<QMessageBox> box = widgets::MakeMessageBox(
        {widgets::TBoxKind::Confirmation, QStringLiteral("?"), QStringLiteral("?"), std::nullopt}, nullptr, 0);
    box->show();
    QTest::sendKeyEvent(QTest::Click, box.get(), key, QString(), modifiers);
    QTest::qWait(300);
    EXPECT_EQ(box->clickedButton(), nullptr);
    EXPECT_TRUE(box->isVisible());
  }
}

}  // namespace

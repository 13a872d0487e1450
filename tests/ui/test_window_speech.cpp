#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "widgets/Controls.h"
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

namespace {
QString Name(QObject* object) { return Accessible(object)->text(QAccessible::Name); }
QAccessible::Role Role(QObject* object) { return Accessible(object)->role(); }

// The secondary windows as a screen reader reads them.
class WindowSpeech : public MainWindowTest {
 protected:
  AccessibleEvents events;

};

TEST_F(WindowSpeech, TheNameFieldsAreNamedByTheirLabelsNotByTheGroup) {
  TfrmNew dialog(w.get());
  dialog.show();
  EXPECT_EQ(Name(dialog.edtPlayer1), "Player 1 name");
  EXPECT_EQ(Name(dialog.edtPlayer2), "Player 2 name");
  for (auto [edit, label] : {std::pair{dialog.edtPlayer1, dialog.Label1}, std::pair{dialog.edtPlayer2, dialog.Label2}}) {
    bool byItsLabel = false;
    for (const auto& [other, relation] : Accessible(edit)->relations(QAccessible::Label))
      byItsLabel |= other->object() == label;
    EXPECT_TRUE(byItsLabel);
  }
  EXPECT_EQ(Role(dialog.Image1), QAccessible::Graphic);
  EXPECT_EQ(Name(dialog.Image1), "Quintaro");
  EXPECT_EQ(Name(dialog.rdoPlayer1), "Play Solo");
  EXPECT_EQ(Name(dialog.btnOK), "Start");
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
  EXPECT_EQ(Name(scores.FindRowLabel(QStringLiteral("lblHSName"), 1)), "Place 1: Cid, 300 points, 05 Mar 2024");
  EXPECT_EQ(Name(scores.FindRowLabel(QStringLiteral("lblHSName"), 3)),
            "Place 3: Dee, 187 points, 05 Mar 2024, new entry");
  EXPECT_EQ(Name(scores.FindRowLabel(QStringLiteral("lblHSVal"), 3)), "Place 3 score: 187");
  EXPECT_EQ(Name(scores.FindRowLabel(QStringLiteral("lblHSDate"), 1)), "Place 1 date: 05 Mar 2024");
  EXPECT_TRUE(Accessible(scores.FindRowLabel(QStringLiteral("lblHSName"), 2))->state().invisible);
  EXPECT_EQ(Name(scores.Label1), "Places 1 to 10");
  EXPECT_EQ(scores.FindRowLabel(QStringLiteral("lblHSName"), 3)->text(), "Dee");
}

TEST_F(WindowSpeech, TheCelebrationAndTheAboutTextsSayWhatTheyAre) {
  {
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

}  // namespace

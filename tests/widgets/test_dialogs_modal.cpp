/*
 * Exercises the message box helpers and the modal window helper without a user. The box test
 * queues the expected texts and answers in the fixture's dialogs object, calls the helpers in that
 * same order, then reads back what was recorded. The modal tests pass a global pointer to
 * ShowModalWindow and watch it together with the window's lifetime, once through a normal close
 * and once through an exception.
 */
#include <gtest/gtest.h>
#include <QDialog>
#include <QPointer>
#include <stdexcept>

#include "support/Fixture.h"
#include "widgets/Dialogs.h"
#include "widgets/Modal.h"

namespace {
using Kind = widgets::TBoxKind;

TEST(DisplayText, LoneAndPairedCarriageReturnsBreakLines) {
  EXPECT_EQ(widgets::DisplayText("a\rb"), "a\nb");
  // Two lone returns are two breaks and leave an empty line, while the \r\n pair below counts as
  // one.
  EXPECT_EQ(widgets::DisplayText("a\r\rb"), "a\n\nb");
  EXPECT_EQ(widgets::DisplayText("a:\r\nb"), "a:\nb");
  EXPECT_EQ(widgets::DisplayText("<b>Ann</b>"), "<b>Ann</b>");
}

class Boxes : public QuintaroTest {};

TEST_F(Boxes, EachKindReachesTheResponderWithItsCaptionAndAnswer) {
  dialogs.Expect(Kind::Confirmation, "Sure?", ScriptedDialogs::Answer::Yes);
  dialogs.Expect(Kind::Confirmation, "Really?", ScriptedDialogs::Answer::No);
  dialogs.Expect(Kind::Custom, "Player 2 - Bob's Turn");
  dialogs.Expect(Kind::Message, "Hello");
  dialogs.Expect(Kind::Question, "Again?", ScriptedDialogs::Answer::Yes);

  EXPECT_TRUE(widgets::ConfirmYesNo("Sure?"));
  EXPECT_FALSE(widgets::ConfirmYesNo("Really?"));
  widgets::CustomMessageAt("Player 2 - Bob's Turn", QPoint(120, 80));
  widgets::ShowMessage("Hello");
  EXPECT_TRUE(widgets::QuestionYesNo("Again?", "Play again?"));

  const auto& shown = dialogs.Shown();
  // An ASSERT, because the indexing below needs all five entries; they stand in call order, so
  // shown[2] is the custom message and shown[3] the plain one.
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[2].position, QPoint(120, 80));
  EXPECT_FALSE(shown[3].position.has_value());
  EXPECT_EQ(shown[2].caption, "Quintaro");  // the application title
  EXPECT_EQ(shown[3].caption, "Quintaro");
  EXPECT_EQ(shown[4].caption, "Play again?");
}

class Probe : public QDialog {
 public:
  explicit Probe(QWidget* owner) : QDialog(owner) {}
};
Probe* gProbe = nullptr;

class ModalWindows : public QuintaroTest {};

TEST_F(ModalWindows, ReferenceIsSetOnlyWhileTheWindowExists) {
  // A QPointer turns null when its QObject is destroyed, so the check after the call never touches
  // freed memory.
  QPointer<Probe> seen;
  OnModal([&](QDialog* window) {
    EXPECT_EQ(window, gProbe);
    seen = gProbe;
    window->accept();
  });
  widgets::ShowModalWindow(gProbe, nullptr);
  EXPECT_EQ(gProbe, nullptr);
  EXPECT_TRUE(seen.isNull()) << "the window is freed once it has closed";
}

TEST_F(ModalWindows, AnExceptionStillClearsAndFreesTheWindow) {
  QPointer<Probe> made;
  EXPECT_THROW(widgets::ShowModalWindow(gProbe, nullptr,
                                        [&](Probe& window) {
                                          // Recorded before the throw; a null pointer at the end
                                          // then means destroyed, since the expected exception
                                          // proves that this line ran.
                                          made = &window;
                                          throw std::runtime_error("setup failed");
                                        }),
               std::runtime_error);
  EXPECT_EQ(gProbe, nullptr);
  EXPECT_TRUE(made.isNull());
}
}  // namespace

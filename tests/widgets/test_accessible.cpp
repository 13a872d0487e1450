/*
 * Gives a plain picture widget a role, texts and states through the widgets helpers, then reads
 * them back as a screen reader would and counts the events sent on the way. The tests hold the
 * helpers to two rules: a value set again unchanged sends no event, and presses asked for by a
 * reader arrive later, through the event loop. Focus and announcement tests depend on which window
 * is active, so they activate one and wait for it first.
 */
#include <gtest/gtest.h>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "support/AccessibleEvents.h"
#include "support/Fixture.h"
#include "widgets/Accessible.h"
#include "widgets/Controls.h"

namespace {
using widgets::TImage;

// The picture and the button are children of the window, which deletes them; the window is
// therefore declared before them. The event record is declared first of all, so it is destroyed
// last and outlives the widgets it watches.
class AccessibleRoles : public QuintaroTest {
 protected:
  AccessibleEvents events;
  QWidget window;
  TImage* picture = new TImage(&window);
  QPushButton* sink = new QPushButton(QStringLiteral("sink"), &window);

  void SetUp() override {
    QuintaroTest::SetUp();
    window.resize(200, 100);
    picture->setGeometry(0, 0, 50, 50);
    sink->setGeometry(60, 0, 50, 20);
  }
};

TEST_F(AccessibleRoles, APictureMadeAButtonIsPressedAfterTheScreenReadersCallReturns) {
  widgets::SetAccessibleRole(picture, QAccessible::Button);
  widgets::SetAccessibleText(picture, QStringLiteral("Roll dice"), QStringLiteral("Roll 1 of 3 comes next"));
  window.show();
  // Counts real clicked signals, so the test sees what the game's own handlers would receive.
  QSignalSpy clicks(picture, &TImage::clicked);

  QAccessibleInterface* iface = Accessible(picture);
  ASSERT_TRUE(iface);
  EXPECT_EQ(iface->role(), QAccessible::Button);
  EXPECT_EQ(iface->text(QAccessible::Name), "Roll dice");
  EXPECT_EQ(iface->text(QAccessible::Description), "Roll 1 of 3 comes next");
  QAccessibleActionInterface* actions = iface->actionInterface();
  ASSERT_TRUE(actions);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicks.count(), 0);  // a box the click opens must not hold up the reader's call
  // Delivers the queued press, which brings the count from 0 to 1.
  QCoreApplication::processEvents();
  EXPECT_EQ(clicks.count(), 1);

  // A disabled picture cannot be clicked, by the mouse or by the reader,
  // even when it was disabled after the action was asked for.
  actions->doAction(QAccessibleActionInterface::pressAction());
  // Disabled between the request and its delivery: the count must stay at 1, so the state has to
  // be checked when the press arrives and not only when it is asked for.
  picture->setEnabled(false);
  QCoreApplication::processEvents();
  EXPECT_EQ(clicks.count(), 1);
  // The interface was fetched while the picture was enabled, so its action list must be worked out
  // at each call and not kept.
  EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  EXPECT_TRUE(iface->state().disabled);
}

TEST_F(AccessibleRoles, ACheckBoxReportsItsCheckedStateAndAnnouncesOnlyChanges) {
  widgets::SetAccessibleRole(picture, QAccessible::CheckBox);
  // The starting state is set before the events are cleared, so it does not count as a change
  // below.
  widgets::SetAccessibleChecked(picture, false);
  window.show();
  QAccessibleInterface* iface = Accessible(picture);
  EXPECT_TRUE(iface->state().checkable);
  EXPECT_FALSE(iface->state().checked);
  EXPECT_TRUE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));

  events.Clear();
  widgets::SetAccessibleChecked(picture, true);
  widgets::SetAccessibleChecked(picture, true);
  EXPECT_TRUE(iface->state().checked);
  // Two calls with true make one event, since the second changes nothing.
  EXPECT_EQ(events.StateChanges(picture, [](const QAccessible::State& s) { return s.checked; }), 1);

  widgets::SetAccessibleText(picture, QStringLiteral("Die 1: four"), QString());
  widgets::SetAccessibleText(picture, QStringLiteral("Die 1: four"), QString());
  widgets::SetAccessibleText(picture, QStringLiteral("Die 1: six"), QString());
  // Three calls but two changes: to four, then to six. The repeated four in the middle is silent,
  // and so is the description, which stays empty throughout.
  EXPECT_EQ(events.Count(picture, QAccessible::NameChanged), 2);
  EXPECT_EQ(events.Count(picture, QAccessible::DescriptionChanged), 0);
}

TEST_F(AccessibleRoles, TheCurrentItemReadsFocusedWhileTheFocusRestsOnTheUnseenSink) {
  widgets::SetAccessibleUnseen(sink);
  widgets::SetAccessibleRole(picture, QAccessible::Button);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  sink->setFocus();
  ASSERT_TRUE(sink->hasFocus());

  QAccessibleInterface* sinkIface = Accessible(sink);
  // The button is on the screen and holds the real focus, yet it must be reported as invisible and
  // without a name, or the reader would speak of it instead of the current picture.
  EXPECT_TRUE(sinkIface->state().invisible);  // never announced
  EXPECT_TRUE(sinkIface->text(QAccessible::Name).isEmpty());

  events.Clear();
  widgets::SetAccessibleCurrent(picture, true);
  QAccessibleInterface* iface = Accessible(picture);
  EXPECT_TRUE(iface->state().selected);
  // Qt's focus is still on the button; the picture reads as focused because it is marked current.
  EXPECT_TRUE(iface->state().focused);
  EXPECT_EQ(events.StateChanges(picture, [](const QAccessible::State& s) { return s.selected; }), 1);
  EXPECT_EQ(events.Count(picture, QAccessible::Focus), 0);  // only when the player moves to it
  widgets::AnnounceCurrent(picture);
  EXPECT_EQ(events.Count(picture, QAccessible::Focus), 1);

  widgets::SetAccessibleCurrent(picture, false);
  EXPECT_FALSE(iface->state().selected);
  EXPECT_FALSE(iface->state().focused);
  // The picture is no longer current, so this call adds nothing and the count stays at 1.
  widgets::AnnounceCurrent(picture);
  EXPECT_EQ(events.Count(picture, QAccessible::Focus), 1);

  // Elsewhere the focus speaks for itself.
  widgets::SetAccessibleCurrent(picture, true);
  picture->setFocusPolicy(Qt::StrongFocus);
  picture->setFocus();
  // The real focus has left the button, so this call must stay silent. The count goes from 1 to 2
  // through setFocus alone; an extra event here would make it 3.
  widgets::AnnounceCurrent(picture);
  EXPECT_EQ(events.Count(picture, QAccessible::Focus), 2);  // Qt's own, for the real focus
}

// Said in the window the player is in, as one message when several wait
// together.
TEST_F(AccessibleRoles, AnnouncementsAreSaidAsOneInTheWindowThePlayerIsIn) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // Finds the top-level window in which the nth announcement was made, counting from 1 over all
  // events so far.
  const auto hostOf = [this](int n) {
    int seen = 0;
    for (const AccessibleEvents::Event& e : events.All()) {
      if (AccessibleEvents::IsAnnouncement(e) && ++seen == n)
        return qobject_cast<QWidget*>(e.object.data())->window();
    }
    // Fewer than n announcements give null, which fails the comparison. The cast is needed because
    // a lambda's returns must all have the same type.
    return static_cast<QWidget*>(nullptr);
  };

  // One text is given outright and one by a function; both must end up in a single message, in the
  // order of the calls, with a space between.
  widgets::Announce(picture, QStringLiteral("Roll 1: four."));
  widgets::Announce(picture, [] { return QStringLiteral("Turn 2 of 13."); });
  ASSERT_TRUE(events.WaitForAnnouncements(1));
  EXPECT_EQ(events.Announcements(), QStringList{"Roll 1: four. Turn 2 of 13."});
  EXPECT_EQ(hostOf(1), &window);

  // Made while a box is up, it is said in the box, where the player is.
  QDialog box(&window);
  // Set before show, because Qt does not apply a change of modality to a window that is already
  // visible.
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
  box.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  widgets::Announce(picture, QStringLiteral("Chance: 18."));
  // The events are not cleared in this test, so the number waited for is the total: 2 here, 3 at
  // the end.
  ASSERT_TRUE(events.WaitForAnnouncements(2));
  EXPECT_EQ(events.Announcements().last(), "Chance: 18.");
  EXPECT_EQ(hostOf(2), &box);
  box.hide();
  window.activateWindow();

  // One held for the next is said with it, not before.
  widgets::AnnounceWithNext(picture, QStringLiteral("Roll 1: two, two, two, two, two."));
  // Held back, this text must not be said by itself, so the total is still 2 after the wait. The
  // next announcement takes it along and puts it in front.
  QTest::qWait(400);
  EXPECT_EQ(events.Announcements().size(), 2);
  widgets::Announce(picture, QStringLiteral("Quintaro: 50."));
  ASSERT_TRUE(events.WaitForAnnouncements(3));
  EXPECT_EQ(events.Announcements().last(), "Roll 1: two, two, two, two, two. Quintaro: 50.");
  // Nothing of it is on the screen.
  for (QWidget* child : window.findChildren<QWidget*>()) {
    // The picture and the button are meant to be seen; any other widget found under the window
    // must be hidden.
    if (child == picture || child == sink) continue;
    EXPECT_FALSE(child->isVisible());
  }
}

}  // namespace

/*
 * Puts a plain picture widget through the platform's accessibility helpers and checks what a
 * screen reader would learn, both by querying its QAccessibleInterface and by counting the events
 * it raises. A role is set before the window is shown; text, checked state or current state then
 * change through the same helpers. Where events are counted, the recorder is cleared first, so the
 * counts cover only the steps after it. The sink button holds the real keyboard focus while the
 * picture is merely reported as focused, which separates the reported state from Qt's own.
 */
#include <QAccessibleActionInterface>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/Accessible.h"
#include "platform/Controls.h"
#include "support/AccessibleEvents.h"
#include "support/Fixture.h"

namespace {
using platform::TImage;

class AccessibleRoles : public QuintaroTest {
 protected:
  AccessibleEvents events;
  QWidget window;
  // The window is declared before its two children because their initialisers take its address,
  // and members are built in declaration order.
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
  platform::SetAccessibleRole(picture, QAccessible::Button);
  platform::SetAccessibleText(picture, QStringLiteral("Roll dice"), QStringLiteral("Roll 1 of 3 comes next"));
  window.show();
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
  // The press was only queued; this turn of the event loop delivers it as one click.
  QCoreApplication::processEvents();
  EXPECT_EQ(clicks.count(), 1);

  // A disabled picture cannot be clicked, by the mouse or by the reader,
  // even when it was disabled after the action was asked for.
  actions->doAction(QAccessibleActionInterface::pressAction());
  picture->setEnabled(false);
  // The picture was still enabled when the press was asked for, so the enabled state has to be
  // looked at when the queued click runs. The count stays at the 1 from the first press.
  QCoreApplication::processEvents();
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  EXPECT_TRUE(iface->state().disabled);
}

TEST_F(AccessibleRoles, ACheckBoxReportsItsCheckedStateAndAnnouncesOnlyChanges) {
  platform::SetAccessibleRole(picture, QAccessible::CheckBox);
  platform::SetAccessibleChecked(picture, false);
  window.show();
  QAccessibleInterface* iface = Accessible(picture);
  EXPECT_TRUE(iface->state().checkable);
  EXPECT_FALSE(iface->state().checked);
  EXPECT_TRUE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));

  events.Clear();
  // The first call turns false into true and raises one event; the second finds the value already
  // set and stays silent, hence 1.
  platform::SetAccessibleChecked(picture, true);
  platform::SetAccessibleChecked(picture, true);
  EXPECT_TRUE(iface->state().checked);
  EXPECT_EQ(events.StateChanges(picture, [](const QAccessible::State& s) { return s.checked; }), 1);

  // Three calls make two changes: the first name is new, the repeat is silent, and four then
  // becomes six. The description stays empty, so it raises nothing.
  platform::SetAccessibleText(picture, QStringLiteral("Die 1: four"), QString());
  platform::SetAccessibleText(picture, QStringLiteral("Die 1: four"), QString());
  platform::SetAccessibleText(picture, QStringLiteral("Die 1: six"), QString());
  EXPECT_EQ(events.Count(picture, QAccessible::NameChanged), 2);
  EXPECT_EQ(events.Count(picture, QAccessible::DescriptionChanged), 0);
}

TEST_F(AccessibleRoles, TheCurrentItemReadsFocusedWhileTheFocusRestsOnTheUnseenSink) {
  platform::SetAccessibleUnseen(sink);
  platform::SetAccessibleRole(picture, QAccessible::Button);
  window.show();
  QApplication::setActiveWindow(&window);
  // Qt reports hasFocus() only inside the active window, so the focus check below would fail
  // without this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  sink->setFocus();
  ASSERT_TRUE(sink->hasFocus());

  QAccessibleInterface* sinkIface = Accessible(sink);
  EXPECT_TRUE(sinkIface->state().invisible);  // never announced
  EXPECT_TRUE(sinkIface->text(QAccessible::Name).isEmpty());

  events.Clear();
  platform::SetAccessibleCurrent(picture, true);
  QAccessibleInterface* iface = Accessible(picture);
  EXPECT_TRUE(iface->state().selected);
  EXPECT_TRUE(iface->state().focused);
  EXPECT_EQ(events.StateChanges(picture, [](const QAccessible::State& s) { return s.selected; }), 1);
  EXPECT_EQ(events.Count(picture, QAccessible::Focus), 0);  // only when the player moves to it
  // Marking an item current changes only its state; this separate call is what sends the Focus
  // event.
  platform::AnnounceCurrent(picture);
  EXPECT_EQ(events.Count(picture, QAccessible::Focus), 1);

  platform::SetAccessibleCurrent(picture, false);
  EXPECT_FALSE(iface->state().selected);
  EXPECT_FALSE(iface->state().focused);
  // The picture is no longer current, so announcing it adds nothing and the count stays at 1.
  platform::AnnounceCurrent(picture);
  EXPECT_EQ(events.Count(picture, QAccessible::Focus), 1);

  // Elsewhere the focus speaks for itself.
  platform::SetAccessibleCurrent(picture, true);
  picture->setFocusPolicy(Qt::StrongFocus);
  picture->setFocus();
  // setFocus() has already raised the second event, so the announcement must not add a third.
  platform::AnnounceCurrent(picture);
  EXPECT_EQ(events.Count(picture, QAccessible::Focus), 2);  // Qt's own, for the real focus
}

}  // namespace

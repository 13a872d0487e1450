/*
 * Receives Qt's accessibility updates through a static handler, which passes them to the one
 * recorder alive at the time. Every update it gets is stored as an event, and those that
 * IsAnnouncement accepts also add their message to a separate list. Construction installs the
 * handler before turning accessibility on, and destruction puts the previous handler back.
 */
#include "support/AccessibleEvents.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QTest>
#include <cassert>

namespace {
// Qt's update handler is a plain function without a context argument, so Record finds its recorder
// here. It is set only while a recorder lives, which is why two cannot overlap.
AccessibleEvents* gRecorder = nullptr;

// What a screen reader's arrival does to the platform: from then on Qt
// describes its objects and reports their changes.
void SetReaderListening(bool listening) {
  if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
    platform->setActive(listening);
}
}  // namespace

AccessibleEvents::AccessibleEvents() {
  assert(!gRecorder);
  gRecorder = this;
  FPrevious = QAccessible::installUpdateHandler(&AccessibleEvents::Record);
  SetReaderListening(true);
}

AccessibleEvents::~AccessibleEvents() {
  QAccessible::installUpdateHandler(FPrevious);
  SetReaderListening(false);
  gRecorder = nullptr;
}

void AccessibleEvents::Record(QAccessibleEvent* event) {
  if (!gRecorder) return;
  // The object is held through a QPointer, which turns null once the object is deleted; Count then
  // no longer matches the event to it.
  Event e{event->object(), event->type(), {}};
  if (event->type() == QAccessible::StateChanged)
    e.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
  gRecorder->FEvents.push_back(e);
  if (!IsAnnouncement(e)) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // The cast relies on IsAnnouncement having checked the event's type for this same Qt version.
  gRecorder->FAnnouncements.append(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
#else
  gRecorder->FAnnouncements.append(event->accessibleInterface()->text(QAccessible::Name));
#endif
}

bool AccessibleEvents::IsAnnouncement(const Event& e) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  constexpr QAccessible::Event said = QAccessible::Announcement;
#else
  constexpr QAccessible::Event said = QAccessible::ObjectShow;
#endif
  if (e.type != said || !e.object) return false;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(e.object);
  return iface && iface->role() == QAccessible::Notification;
}

bool AccessibleEvents::WaitForAnnouncements(int count, int milliseconds) const {
  // The count covers all messages since the last Clear, not just new ones: with two already
  // recorded, waiting for one more takes a count of 3. The answer is false if the time runs out
  // first.
  return QTest::qWaitFor([&] { return FAnnouncements.size() >= count; }, milliseconds);
}

int AccessibleEvents::Count(const QObject* object, QAccessible::Event type) const {
  int n = 0;
  for (const Event& e : FEvents)
    if (e.object == object && e.type == type) ++n;
  return n;
}

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

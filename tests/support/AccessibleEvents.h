#pragma once
#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <vector>

// Turns Qt's accessibility on for one test and records every event that
// would reach a screen reader, in place of the desktop's bridge.
class AccessibleEvents {
 public:
  struct Event {
    QPointer<QObject> object;
    QAccessible::Event type;
    QAccessible::State changed;  // for state changes: which states
  };

  AccessibleEvents();
  ~AccessibleEvents();
  AccessibleEvents(const AccessibleEvents&) = delete;
  AccessibleEvents& operator=(const AccessibleEvents&) = delete;

  const std::vector<Event>& All() const { return FEvents; }
  int Count(const QObject* object, QAccessible::Event type) const;
  // State-change events of the object whose changed states pass the test,
  // e.g. [](const QAccessible::State& s) { return s.checked; }.
  template <class Test>
  int StateChanges(const QObject* object, Test test) const {
    int n = 0;
    for (const Event& e : FEvents)
      if (e.object == object && e.type == QAccessible::StateChanged && test(e.changed)) ++n;
    return n;
  }
  void Clear() {
    FEvents.clear();
    FAnnouncements.clear();
  }
  // Whether the event is one of the game's messages to readers: a
  // notification's announcement (Qt 6.8 on) or its showing (before).
  static bool IsAnnouncement(const Event& e);
  // What readers were told without looking: the messages, in order.
  const QStringList& Announcements() const { return FAnnouncements; }
  // Waits, running the event loop, until there are `count` of them.
  bool WaitForAnnouncements(int count, int milliseconds = 5000) const;

 private:
  static void Record(QAccessibleEvent* event);
  std::vector<Event> FEvents;
  QStringList FAnnouncements;
  QAccessible::UpdateHandler FPrevious = nullptr;
};

// The interface Qt gives screen readers for the object.
QAccessibleInterface* Accessible(QObject* object);

#include "widgets/Accessible.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace widgets {
namespace {
// Kept on the control itself, so that the description Qt makes of it, which
// may come and go, always reads the control's present state.
constexpr char kRole[] = "quintaroAccessibleRole";
constexpr char kChecked[] = "quintaroAccessibleChecked";
constexpr char kCurrent[] = "quintaroAccessibleCurrent";
constexpr char kUnseen[] = "quintaroAccessibleUnseen";
constexpr char kKey[] = "quintaroAccessibleKey";
constexpr char kLabelFor[] = "quintaroAccessibleLabelFor";
constexpr char kLabelledBy[] = "quintaroAccessibleLabelledBy";

QWidget* Linked(const QWidget* widget, const char* name) {
  return qobject_cast<QWidget*>(widget->property(name).value<QObject*>());
}

bool Flag(const QWidget* widget, const char* name) { return widget->property(name).toBool(); }

bool FocusOnUnseenSink(const QWidget* widget) {
  const QWidget* focus = widget->window()->focusWidget();
  return focus && focus->hasFocus() && Flag(focus, kUnseen);
}

bool Clickable(const QWidget* widget) { return widget->metaObject()->indexOfSignal("clicked()") >= 0; }

void Notify(QWidget* widget, QAccessible::Event type) {
  QAccessibleEvent event(widget, type);
  QAccessible::updateAccessibility(&event);
}

void NotifyState(QWidget* widget, void (*mark)(QAccessible::State&)) {
  QAccessible::State changed;
  mark(changed);
  QAccessibleStateChangeEvent event(widget, changed);
  QAccessible::updateAccessibility(&event);
}

class TRoleAccessible : public QAccessibleWidget {
 public:
  explicit TRoleAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

  QAccessible::Role role() const override { return static_cast<QAccessible::Role>(widget()->property(kRole).toInt()); }

  // A label made ours reads as its text, as Qt's own description of it did.
  QString text(QAccessible::Text t) const override {
    const QString own = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && own.isEmpty())
      if (const auto* label = qobject_cast<const QLabel*>(widget())) return label->text();
    return own;
  }

  QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto found = QAccessibleWidget::relations(match);
    const std::pair<const char*, QAccessible::Relation> links[] = {{kLabelFor, QAccessible::Labelled},
                                                                   {kLabelledBy, QAccessible::Label}};
    for (const auto& [name, relation] : links) {
      QWidget* other = Linked(widget(), name);
      if (other && (match & relation))
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(other)) found.append({iface, relation});
    }
    return found;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    const QWidget* w = widget();
    if (Flag(w, kUnseen)) state.invisible = true;
    const QVariant checked = w->property(kChecked);
    if (checked.isValid()) {
      state.checkable = true;
      state.checked = checked.toBool();
    }
    if (Flag(w, kCurrent)) {
      state.selectable = true;
      state.selected = true;
      if (FocusOnUnseenSink(w)) state.focused = true;
    }
    return state;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (Clickable(widget()) && widget()->isEnabled()) names.prepend(OwnAction());
    return names;
  }

  void doAction(const QString& action) override {
    if (action != OwnAction() || !Clickable(widget())) {
      QAccessibleWidget::doAction(action);
      return;
    }
    // Later, and only if the control could still be clicked then, as a
    // mouse click on it could.
    QPointer<QWidget> target = widget();
    QMetaObject::invokeMethod(
        target,
        [target] {
          if (target && target->isEnabled() && target->isVisible()) QMetaObject::invokeMethod(target, "clicked");
        },
        Qt::QueuedConnection);
  }

  QStringList keyBindingsForAction(const QString& action) const override {
    if (action != OwnAction()) return QAccessibleWidget::keyBindingsForAction(action);
    const QString key = widget()->property(kKey).toString();
    return key.isEmpty() ? QStringList() : QStringList{key};
  }

 private:
  const QString& OwnAction() const {
    return role() == QAccessible::CheckBox ? QAccessibleActionInterface::toggleAction()
                                           : QAccessibleActionInterface::pressAction();
  }
};

// How long the window the player is in must have kept the focus before a
// message is said there: long enough for the reader to have heard of the
// change first, short enough to pass unnoticed.
constexpr int kSettleMs = 120;
// A box that is up but has not yet taken the focus will take it, and when a
// box closes the desktop gives the focus back to the window below; after
// this long the message is said wherever the focus is, whatever comes.
constexpr int kFocusWaitMs = 2000;
// A message held for the next one is said alone after this long.
constexpr int kHoldMs = 30000;
constexpr char kNoticeBar[] = "quintaroNoticeBar";

class TAnnouncer : public QObject {
 public:
  explicit TAnnouncer(QObject* parent) : QObject(parent) {
    FTimer.setSingleShot(true);
    connect(&FTimer, &QTimer::timeout, this, &TAnnouncer::Deliver);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { FSinceFocusMoved.restart(); });
    FSinceFocusMoved.start();
  }

  void Add(QWidget* from, std::function<QString()> message, bool withNext) {
    if (FPending.empty()) FHeldSince.start();
    FSinceAdded.start();
    FPending.push_back({from, std::move(message), withNext});
    FTimer.start(0);
  }

 private:
  struct TMessage {
    QPointer<QWidget> from;
    std::function<QString()> text;
    bool withNext = false;
  };

  bool Holding() const {
    if (FHeldSince.elapsed() >= kHoldMs) return false;
    for (const TMessage& message : FPending)
      if (message.from && !message.withNext) return false;
    return true;
  }

  void Deliver() {
    QWidget* active = QApplication::activeWindow();
    QWidget* modal = QApplication::activeModalWidget();
    const bool focusComing = (!active || (modal && modal != active)) && FSinceAdded.elapsed() < kFocusWaitMs;
    const qint64 settled = FSinceFocusMoved.elapsed();
    if (Holding() || focusComing || settled < kSettleMs) {
      FTimer.start(focusComing ? kSettleMs : static_cast<int>(kSettleMs - settled));
      return;
    }
    QStringList parts;
    QWidget* host = active;
    for (const TMessage& message : FPending) {
      if (!message.from) continue;
      if (!host) host = message.from->window();
      const QString text = message.text();
      if (!text.isEmpty()) parts.append(text);
    }
    FPending.clear();
    if (host && !parts.isEmpty() && QAccessible::isActive()) Say(host, parts.join(QLatin1Char(' ')));
  }

  // Said from a notification in a status bar: readers never pass over what
  // a notification sends, wherever their focus is. Bar and notification
  // never show. The window's own, not one of a box it owns.
  static void Say(QWidget* window, const QString& text) {
    auto* bar = window->findChild<QWidget*>(QLatin1String(kNoticeBar), Qt::FindDirectChildrenOnly);
    if (!bar) {
      bar = new QWidget(window);
      bar->setObjectName(QLatin1String(kNoticeBar));
      bar->hide();
      SetAccessibleRole(bar, QAccessible::StatusBar);
      SetAccessibleRole(new QWidget(bar), QAccessible::Notification);
    }
    auto* notice = bar->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // An announcement is read as the text alone; a notification that shows
    // is introduced by its role's name ("notification") in newer readers.
    // Polite: each message answers the player's own key, which it need not
    // cut short.
    QAccessibleAnnouncementEvent event(notice, text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    // Readers present a notification that shows, and one in a status bar
    // without naming its role.
    notice->setAccessibleName(text);
    Notify(notice, QAccessible::ObjectShow);
#endif
  }

  std::vector<TMessage> FPending;
  QTimer FTimer;
  QElapsedTimer FSinceFocusMoved;
  QElapsedTimer FHeldSince;   // since the first message that waits
  QElapsedTimer FSinceAdded;  // since the last
};

// The one announcer, made when a reader first has something to hear; none
// while no reader listens.
TAnnouncer* Announcer(const QWidget* from) {
  if (!QAccessible::isActive() || !from) return nullptr;
  static QPointer<TAnnouncer> announcer;
  if (!announcer) announcer = new TAnnouncer(qApp);
  return announcer;
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget && widget->property(kRole).isValid()) return new TRoleAccessible(widget);
  return nullptr;
}
}  // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
  static const bool installed = (QAccessible::installFactory(Factory), true);
  (void)installed;
  widget->setProperty(kRole, static_cast<int>(role));
  // Qt may already have described the control as its class would (setting
  // a text is announced once a reader listens): that description goes, and
  // the next one asked for is ours.
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
  if (made && !dynamic_cast<TRoleAccessible*>(made))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void SetAccessibleKey(QWidget* widget, const QString& key) { widget->setProperty(kKey, key); }

void SetAccessibleChecked(QWidget* widget, bool checked) {
  const QVariant before = widget->property(kChecked);
  if (before.isValid() && before.toBool() == checked) return;
  widget->setProperty(kChecked, checked);
  NotifyState(widget, [](QAccessible::State& s) { s.checked = true; });
}

void SetAccessibleCurrent(QWidget* widget, bool current) {
  if (Flag(widget, kCurrent) == current) return;
  widget->setProperty(kCurrent, current);
  NotifyState(widget, [](QAccessible::State& s) { s.selected = true; });
}

void AnnounceCurrent(QWidget* widget) {
  if (Flag(widget, kCurrent) && FocusOnUnseenSink(widget)) Notify(widget, QAccessible::Focus);
}

void SetAccessibleLabelFor(QWidget* label, QWidget* control, bool mutual) {
  label->setProperty(kLabelFor, QVariant::fromValue(static_cast<QObject*>(control)));
  SetAccessibleRole(label, QAccessible::StaticText);
  if (mutual) control->setProperty(kLabelledBy, QVariant::fromValue(static_cast<QObject*>(label)));
}

void SetAccessibleUnseen(QWidget* widget) {
  SetAccessibleRole(widget, QAccessible::Client);
  widget->setProperty(kUnseen, true);
}

bool DescriptionChangeIsHeard(const QWidget* widget) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // From 6.8 on the bridge hands readers the new text with the change (it
  // used to hand them the control itself, which they could not read).
  return widget->hasFocus();
#else
  (void)widget;
  return false;
#endif
}

void SetAccessibleName(QWidget* widget, const QString& name) {
  if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

void SetAccessibleText(QWidget* widget, const QString& name, const QString& description) {
  SetAccessibleName(widget, name);
  if (widget->accessibleDescription() != description) widget->setAccessibleDescription(description);
}

void Announce(QWidget* from, const QString& message) {
  Announce(from, [message] { return message; });
}

void Announce(QWidget* from, std::function<QString()> message) {
  if (TAnnouncer* announcer = Announcer(from)) announcer->Add(from, std::move(message), false);
}

void AnnounceWithNext(QWidget* from, const QString& message) {
  if (TAnnouncer* announcer = Announcer(from))
    announcer->Add(
        from, [message] { return message; }, true);
}

}  // namespace widgets

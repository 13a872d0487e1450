#include "widgets/WindowFrame.h"

#include <xcb/xcb.h>
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace widgets {
namespace {

// How long a window waits, before it is first shown, for the window manager
// to say what frame it will get. Window managers that answer do so within a
// round trip or two; one that does not is waited for once per window.
constexpr int kFrameAnswerMs = 150;

template <typename T>
using TXReply = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  TXReply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A property of 32-bit values, as many as it holds (up to `most`).
std::vector<std::uint32_t> Cardinals(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                                     std::uint32_t most) {
  TXReply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, most), nullptr), &std::free);
  if (!reply || reply->format != 32) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  return std::vector<std::uint32_t>(values, values + count);
}

xcb_window_t Root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

std::optional<TFrameExtents> ReadExtents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t extents) {
  const std::vector<std::uint32_t> v = Cardinals(c, window, extents, XCB_ATOM_CARDINAL, 4);
  if (v.size() != 4) return std::nullopt;
  return TFrameExtents{int(v[0]), int(v[1]), int(v[2]), int(v[3])};
}

bool WindowManagerAnswersRequests(xcb_connection_t* c, xcb_atom_t request) {
  for (std::uint32_t atom : Cardinals(c, Root(c), Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 1024))
    if (atom == request) return true;
  return false;
}

// The name the running window manager gives itself (_NET_SUPPORTING_WM_CHECK).
QByteArray WindowManagerName(xcb_connection_t* c) {
  const std::vector<std::uint32_t> check =
      Cardinals(c, Root(c), Atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 1);
  if (check.empty()) return {};
  const xcb_atom_t name = Atom(c, "_NET_WM_NAME");
  TXReply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, check[0], name, Atom(c, "UTF8_STRING"), 0, 64), nullptr),
      &std::free);
  if (!reply || reply->format != 8) return {};
  return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                    xcb_get_property_value_length(reply.get()));
}

// Openbox takes no minimising away for Motif hints ("they must not kill any
// buttons"), only for the window types that cannot be minimised at all: of
// those, a menu keeps its title bar and its frame. The window's own types
// follow for anything that reads further.
void MarkNotMinimisable(xcb_connection_t* c, xcb_window_t id) {
  const xcb_atom_t type = Atom(c, "_NET_WM_WINDOW_TYPE");
  const xcb_atom_t menu = Atom(c, "_NET_WM_WINDOW_TYPE_MENU");
  std::vector<std::uint32_t> types = Cardinals(c, id, type, XCB_ATOM_ATOM, 16);
  if (!types.empty() && types.front() == menu) return;
  types.insert(types.begin(), menu);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, type, XCB_ATOM_ATOM, 32, std::uint32_t(types.size()), types.data());
}

// Tells the windows that asked when the window manager changes their frames.
class TFrameWatch : public QAbstractNativeEventFilter {
 public:
  explicit TFrameWatch(xcb_atom_t extents) : FExtents(extents) {}

  void Add(QWidget* window, std::function<void()> changed) {
    const xcb_window_t id = xcb_window_t(window->winId());
    FWatched[id] = {QPointer<QWidget>(window), std::move(changed)};
    QObject::connect(window, &QObject::destroyed, qApp, [this, id] { FWatched.erase(id); });
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (notify->atom != FExtents) return false;
    const auto found = FWatched.find(notify->window);
    if (found == FWatched.end() || !found->second.window) return false;
    // After the event is handled, not inside the platform's event dispatch.
    QTimer::singleShot(0, found->second.window.data(), found->second.changed);
    return false;
  }

 private:
  struct TWatched {
    QPointer<QWidget> window;
    std::function<void()> changed;
  };
  xcb_atom_t FExtents;
  std::map<xcb_window_t, TWatched> FWatched;
};

// Watches one window's state and puts it back to normal.
class TStateGuard : public QObject {
 public:
  TStateGuard(QWidget* window, Qt::WindowStates refused) : QObject(window), FRefused(refused) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWidget*>(watched);
    if (window && event->type() == QEvent::WindowStateChange && (window->windowState() & FRefused)) {
      const QPointer<QWidget> guard(window);
      // After the change has run its course, not inside it.
      QTimer::singleShot(0, this, [guard, refused = FRefused] {
        if (guard && (guard->windowState() & refused)) guard->setWindowState(guard->windowState() & ~refused);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  Qt::WindowStates FRefused;
};

}  // namespace

void RefuseWindowStates(QWidget* window, bool minimise) {
  Qt::WindowStates refused = Qt::WindowMaximized | Qt::WindowFullScreen;
  if (!minimise) refused |= Qt::WindowMinimized;
  window->installEventFilter(new TStateGuard(window, refused));
}

std::optional<TFrameExtents> FrameExtents(QWidget* window) {
  xcb_connection_t* c = Connection();
  if (!c || !window) return std::nullopt;
  const xcb_window_t id = xcb_window_t(window->winId());
  const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
  if (std::optional<TFrameExtents> known = ReadExtents(c, id, extents)) return known;
  if (window->isVisible()) return std::nullopt;  // framed once mapped, if at all: the watch will tell

  const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
  if (!WindowManagerAnswersRequests(c, request)) return std::nullopt;
  xcb_client_message_event_t ask{};
  ask.response_type = XCB_CLIENT_MESSAGE;
  ask.format = 32;
  ask.window = id;
  ask.type = request;
  xcb_send_event(c, 0, Root(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&ask));
  xcb_flush(c);
  QElapsedTimer clock;
  clock.start();
  do {
    if (std::optional<TFrameExtents> answer = ReadExtents(c, id, extents)) return answer;
    QThread::msleep(1);
  } while (clock.elapsed() < kFrameAnswerMs);
  return std::nullopt;
}

void WatchFrameExtents(QWidget* window, std::function<void()> changed) {
  xcb_connection_t* c = Connection();
  if (!c || !window) return;
  static TFrameWatch* watch = nullptr;
  if (!watch) {
    watch = new TFrameWatch(Atom(c, "_NET_FRAME_EXTENTS"));
    QCoreApplication::instance()->installNativeEventFilter(watch);
  }
  watch->Add(window, std::move(changed));
}

void OfferWindowActions(QWidget* window, TWindowActions actions) {
  xcb_connection_t* c = Connection();
  if (!c || !window) return;
  constexpr std::uint32_t kFunctionsGiven = 1, kDecorationsGiven = 2;
  constexpr std::uint32_t kResize = 2, kMove = 4, kMinimise = 8, kMaximise = 16, kClose = 32;
  constexpr std::uint32_t kDecorMinimise = 32, kDecorMaximise = 64;
  const xcb_window_t id = xcb_window_t(window->winId());
  const xcb_atom_t motif = Atom(c, "_MOTIF_WM_HINTS");
  // Qt has written the decorations it wants; they stay, without the buttons
  // of the actions that are not offered.
  std::vector<std::uint32_t> hints = Cardinals(c, id, motif, motif, 5);
  hints.resize(5, 0);
  hints[0] |= kFunctionsGiven;
  hints[1] =
      kMove | (actions.minimise ? kMinimise : 0) | (actions.maximise ? kMaximise : 0) | (actions.close ? kClose : 0);
  if (hints[0] & kDecorationsGiven) {
    if (!actions.minimise) hints[2] &= ~kDecorMinimise;
    if (!actions.maximise) hints[2] &= ~kDecorMaximise;
  }
  // A window that may be maximised may be resized; a fixed one neither.
  if (actions.maximise) hints[1] |= kResize;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, motif, motif, 32, 5, hints.data());
  if (!actions.minimise && WindowManagerName(c) == "Openbox") MarkNotMinimisable(c, id);
  xcb_flush(c);
}

}  // namespace widgets

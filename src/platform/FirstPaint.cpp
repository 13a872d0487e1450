#include "platform/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <utility>

namespace platform {
namespace {

// Watches the whole application until a window's first paint event, then
// leaves the work to the event loop: the frame being painted is flushed to
// the screen before the loop comes back to a posted call.
class TFirstPaintWatcher : public QObject {
 public:
  explicit TFirstPaintWatcher(std::function<void()> work) : FWork(std::move(work)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !watched->isWidgetType() || FSeen) return false;
    FSeen = true;
    QCoreApplication::instance()->removeEventFilter(this);
    QMetaObject::invokeMethod(
        this,
        [this] {
          FWork();
          deleteLater();
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  std::function<void()> FWork;
  bool FSeen = false;
};

}  // namespace

void AfterFirstPaint(std::function<void()> work) {
  auto* watcher = new TFirstPaintWatcher(std::move(work));
  watcher->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(watcher);
}

}  // namespace platform

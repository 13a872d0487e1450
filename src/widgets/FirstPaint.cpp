#include "widgets/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

namespace widgets {
namespace {

// Watches the whole application for the next paint event of a widget, then
// leaves the work to the event loop, behind the paint. What was painted is
// still only queued for the display server at that point (the platform
// sends it when the loop is next about to wait), so it is sent first:
// otherwise the frame would wait for the work.
class TFirstPaintWatcher : public QObject {
 public:
  void Add(std::function<void()> work) {
    if (FWorks.empty()) QCoreApplication::instance()->installEventFilter(this);
    FWorks.push_back(std::move(work));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    QCoreApplication::instance()->removeEventFilter(this);
    std::vector<std::function<void()>> works = std::move(FWorks);
    FWorks.clear();
    QMetaObject::invokeMethod(
        this, [] { QGuiApplication::sync(); }, Qt::QueuedConnection);
    // Each piece of work is a call of its own, so that a key or a click that
    // comes in between is not held up by all of them together.
    for (auto& work : works) QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
    return false;
  }

 private:
  std::vector<std::function<void()>> FWorks;
};

}  // namespace

void AfterFirstPaint(std::function<void()> work) {
  // Gone with the application object; a later one gets a watcher of its own.
  static QPointer<TFirstPaintWatcher> watcher;
  if (!watcher) {
    watcher = new TFirstPaintWatcher;
    watcher->setParent(QCoreApplication::instance());
  }
  watcher->Add(std::move(work));
}

}  // namespace widgets

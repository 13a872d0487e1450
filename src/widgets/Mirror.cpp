#include "widgets/Mirror.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QWidget>

namespace widgets {
namespace {

const char* const kMirrored = "quintaroMirrored";

// Qt's composite controls place their own parts for either direction.
bool PlacesItsOwnParts(const QWidget* widget) {
  return qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
         qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget);
}

void MirrorChildren(QWidget* parent) {
  if (PlacesItsOwnParts(parent)) return;
  const int width = parent->width();
  for (QObject* object : parent->children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (!child || child->isWindow()) continue;
    // A layout mirrors what it manages by itself.
    if (!parent->layout() || parent->layout()->indexOf(child) < 0)
      child->move(width - child->x() - child->width(), child->y());
    MirrorChildren(child);
  }
}

// The window's controls stay as far from its right edge as they stood when
// its width changes. The width is its own: a hidden window hears of its
// resizing only when shown, without the size it had.
class TKeepRightEdge : public QObject {
 public:
  explicit TKeepRightEdge(QWidget* window) : QObject(window), FWidth(window->width()) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Resize) return false;
    auto* window = static_cast<QWidget*>(watched);
    const int shift = window->width() - FWidth;
    FWidth = window->width();
    if (shift == 0 || window->layout()) return false;
    for (QObject* object : window->children())
      if (auto* child = qobject_cast<QWidget*>(object); child && !child->isWindow())
        child->move(child->x() + shift, child->y());
    return false;
  }

 private:
  int FWidth;
};

}  // namespace

void MirrorLayout(QWidget* window) {
  if (!window->isRightToLeft() || IsMirrored(window)) return;
  window->setProperty(kMirrored, true);
  MirrorChildren(window);
  window->installEventFilter(new TKeepRightEdge(window));
}

bool IsMirrored(const QWidget* widget) { return widget->window()->property(kMirrored).toBool(); }

QString InItsOwnDirection(const QWidget* shownIn, const QString& text) {
  if (!shownIn->isRightToLeft() || text.isEmpty()) return text;
  return QChar(0x2068) + text + QChar(0x2069);  // first strong isolate ... pop directional isolate
}

}  // namespace widgets

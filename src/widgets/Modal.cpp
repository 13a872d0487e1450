#include "widgets/Modal.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace widgets {
namespace {
TModalHook gHook;
}  // namespace

void SetModalHook(TModalHook hook) { gHook = std::move(hook); }

int ExecModal(QDialog* window) {
  if (gHook) {
    QPointer<QDialog> guard(window);
    // A zero-delay timer fires inside the dialog's own loop, where a player would act.
    QTimer::singleShot(0, window, [guard] {
      if (guard && gHook) gHook(guard.data());
    });
  }
  return window->exec();
}

}  // namespace widgets

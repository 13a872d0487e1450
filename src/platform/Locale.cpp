#include "platform/Locale.h"

#include <QString>
#include <QtGlobal>

namespace platform {
namespace {

QtMessageHandler gPrevious = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Qt's own wording since 6.5, whether it managed the switch or not; a
  // failed switch is the one case worth saying, and Qt says it in the
  // same sentence, so only the switch that worked is dropped.
  if (type == QtWarningMsg && message.startsWith(QLatin1String("Detected locale \"")) &&
      message.contains(QLatin1String("has switched to")))
    return;
  gPrevious(type, context, message);
}

}  // namespace

void QuietenUtf8LocaleSwitch() {
  if (gPrevious) return;
  gPrevious = qInstallMessageHandler(Filter);
}

}  // namespace platform

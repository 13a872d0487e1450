/*
 * Parses the address strictly, then hands it to the desktop's handler.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

void ShellOpen(const QString& address) {
  QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

}  // namespace platform

#include "widgets/Shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace widgets {

void ShellOpen(const QString& address) {
  // As the desktop shell does, an address without a scheme is a web address.
  const QUrl url = QUrl::fromUserInput(address);
  if (url.isValid()) QDesktopServices::openUrl(url);
}

}  // namespace widgets

#pragma once
#include <QString>

namespace widgets {

// Opens an address with the desktop's default handler ("open"). Failure is
// silent: the game has nothing useful to say when no browser is there.
void ShellOpen(const QString& address);

}  // namespace widgets

#pragma once
#include <QString>

// The application object's share of the game: its title and where it lives.
namespace platform {

void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// Full path of the running executable.
QString ExeName();
// The executable's folder, with a trailing separator.
QString ExeDir();

// Tests run from their own folder; this points the game at the built assets.
// An empty folder restores the executable's own.
void SetExeDirOverride(const QString& folder);

}  // namespace platform

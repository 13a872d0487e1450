#pragma once
#include <QString>

// The desktop's own sounds, looked up as freedesktop.org's sound themes
// are laid out: the theme's folders under $XDG_DATA_HOME/sounds and
// each of $XDG_DATA_DIRS/sounds, its stereo sounds, the names it inherits,
// and the "freedesktop" theme last.
namespace sound {

// The file of the named sound ("bell"), or an empty string when no theme
// has it or the theme turns it off.
QString ThemeSoundFile(const QString& name, const QString& theme = QStringLiteral("freedesktop"));

}  // namespace sound

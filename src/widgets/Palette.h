#pragma once
#include <QPalette>

// The game's own colours. Qt hands every program the desktop's colour scheme;
// the windows were laid out on light system colours and mix them with fixed
// ones (navy captions, teal hints, the grey form), so a dark scheme would put
// navy on near-black. The game therefore brings its system colours along.
namespace widgets {

// The light system colours the layouts were drawn with, in every colour group:
// button face and window #F0F0F0, window text black, edit cells white, grey
// text #6D6D6D, highlight #0078D7.
QPalette GamePalette();

// Makes GamePalette the palette of the whole application, including what the
// desktop's theme gives to single kinds of control (edits, labels, buttons,
// message-box texts) and to tooltips, and again whenever the desktop's theme
// changes while the game runs. Call it once after the style is set and before
// the first window is made.
void ApplyGamePalette();

}  // namespace widgets

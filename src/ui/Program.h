#pragma once
#include <QIcon>

// Whether Qt will find a display to open its windows on: an X display named,
// or a Wayland socket that is there. Asked before the application object,
// which ends the process with an abort when it finds none. A platform that
// needs no display (offscreen, vnc, ...) chosen with QT_QPA_PLATFORM or
// -platform always passes.
bool DisplayAtHand(int argc, char** argv);

// The application's look, fonts and names, set once before any window is
// built. The program, the tests and the benchmarks all start with it.
void SetUpApplication();

// The program's icon in every size built into it: a window manager that shows
// it small takes the drawing made for that size rather than shrinking a large one.
QIcon ApplicationIcon();

#pragma once
#include <QIcon>

// The application's look, fonts and names, set once before any window is
// built. The program, the tests and the benchmarks all start with it.
void SetUpApplication();

// The program's icon in every size built into it: a window manager that shows
// it small takes the drawing made for that size rather than shrinking a large one.
QIcon ApplicationIcon();

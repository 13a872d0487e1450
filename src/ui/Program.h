#pragma once
#include <QIcon>
#include <QString>

// Whether Qt will find a display to open its windows on: an X display named,
// or a Wayland socket that is there. Asked before the application object,
// which ends the process with an abort when it finds none. A platform that
// needs no display (offscreen, vnc, ...) chosen with QT_QPA_PLATFORM or
// -platform always passes.
bool DisplayAtHand(int argc, char** argv);

// What the program says, on one line, when it finds no display.
extern const char kNoDisplayLine[];

// A display that is named but does not answer (a DISPLAY left over from an
// ssh session, a server that has gone) is found only by the application
// object's own attempt to open it, which Qt ends with an abort. While a guard
// lives, Qt's messages are held back, and a platform that cannot start ends
// the program with the plain line and status 1. Once the application object
// stands and the guard goes, the messages held are passed on.
class TDisplayOpenGuard {
 public:
  TDisplayOpenGuard();
  ~TDisplayOpenGuard();
  TDisplayOpenGuard(const TDisplayOpenGuard&) = delete;
  TDisplayOpenGuard& operator=(const TDisplayOpenGuard&) = delete;
};

// The application's look, fonts and names, set once before any window is
// built, in the faces of the translation in use ("ja"; empty for English).
// The program, the tests and the benchmarks all start with it.
void SetUpApplication(const QString& language = QString());

// The program's icon in every size built into it: a window manager that shows
// it small takes the drawing made for that size rather than shrinking a large one.
QIcon ApplicationIcon();

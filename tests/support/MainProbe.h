#pragma once
// The tests' way into the main window: its game value, its controls and the
// rest of what it keeps, for setting a scene and checking what it shows.
#include "widgets/Controls.h"
#include "play/Game.h"
#include "ui/Main.h"
#include "ui/mainwindow/Edit.h"

struct TfrmMainProbe {
  static play::TGame& Game(TfrmMain& w) { return *w.FGame; }
  static TMainControls& Controls(TfrmMain& w) { return w; }
  static TMainSession& Session(TfrmMain& w) { return w; }
};

// Each takes whatever points at the window: a raw pointer or a MainWindowPtr.
template <class Window>
play::TGame& Game(const Window& w) { return TfrmMainProbe::Game(*w); }
template <class Window>
TMainControls& Ui(const Window& w) { return TfrmMainProbe::Controls(*w); }
template <class Window>
TMainSession& Session(const Window& w) { return TfrmMainProbe::Session(*w); }

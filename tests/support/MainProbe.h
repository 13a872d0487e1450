#pragma once
// The tests' way into the main window: its game value, its controls and the
// rest of what it keeps, for setting a scene and checking what it shows. A
// test that reads the controls includes ui/mainwindow/Controls.h as well, so
// that a change to them rebuilds only the tests that use them.
#include <QMenu>
#include <memory>

#include "play/Game.h"
#include "play/GameProbe.h"
#include "ui/Main.h"
#include "ui/mainwindow/Edit.h"
#include "widgets/Controls.h"

struct TfrmMainProbe {
  static play::TGame& Game(TfrmMain& w) { return *w.FGame; }
  static TMainControls& Controls(TfrmMain& w) { return *w.FUi; }
  static TMainSession& Session(TfrmMain& w) { return w; }
  static std::unique_ptr<QMenu> AdviceMenu(TfrmMain& w) { return w.MakeAdviceMenu(); }
  // What the last die's stop says, before the roll is evaluated.
  static void AnnounceRoll(TfrmMain& w) { w.AnnounceRoll(); }
  static TComputerOpponent* Computer(TfrmMain& w) { return w.FComputer.get(); }
  static TMainAdvisor& Advisor(TfrmMain& w) { return *w.FAdvisor; }
  static bool ComputerPlays(TfrmMain& w) { return w.ComputerPlays(); }
};

// Each takes whatever points at the window: a raw pointer or a MainWindowPtr.
// The game is read as the window reads it; a scene is set on its fields.
template <class Window>
const play::TGame& Game(const Window& w) {
  return TfrmMainProbe::Game(*w);
}
template <class Window>
play::TGameFields& Scene(const Window& w) {
  return Scene(TfrmMainProbe::Game(*w));
}
template <class Window>
TMainControls& Ui(const Window& w) {
  return TfrmMainProbe::Controls(*w);
}
// The players' names on the game, as the new-game dialog would leave them.
template <class Window>
void NameScene(const Window& w, const QString& player1, const QString& player2 = QString()) {
  Scene(w).FNames = {player1.toStdU16String(), player2.toStdU16String()};
}
template <class Window>
TMainSession& Session(const Window& w) {
  return TfrmMainProbe::Session(*w);
}
// The window's context menu, as a right click would open it.
template <class Window>
std::unique_ptr<QMenu> AdviceMenu(const Window& w) {
  return TfrmMainProbe::AdviceMenu(*w);
}

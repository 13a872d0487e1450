#pragma once
#include <Qt>
#include <functional>
#include <optional>

class QWidget;

// What the window manager does around a top-level window on X11: the frame it
// draws (which an outer size must count) and the actions it offers. Qt leaves
// both to the window manager; where the layouts give them, the windows ask for
// them here. Elsewhere (Wayland, offscreen) these do nothing.
namespace widgets {

struct TFrameExtents {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// The frame the window manager reports for the window (_NET_FRAME_EXTENTS).
// Before the window is mapped it is asked for first, and the answer waited for
// briefly, so that the window can be sized once, before it is seen. Nothing
// when there is no answer (no window manager, or one that reports no frame).
std::optional<TFrameExtents> FrameExtents(QWidget* window);

// Calls `changed` each time the window manager reports a new frame for the
// window, for as long as the window lives.
void WatchFrameExtents(QWidget* window, std::function<void()> changed);

// The actions a window manager that honours Motif hints offers on the window
// (its buttons, its menu, its keys): moving always; the others as given.
// Qt offers every action on a window that asks for none of the three.
// Openbox, which reads no minimising from the hints, is told the window is
// one of the kinds it never minimises.
// Call it once the window has its native window, before it is shown.
struct TWindowActions {
  bool minimise = false;
  bool maximise = false;
  bool close = false;
};
void OfferWindowActions(QWidget* window, TWindowActions actions);

// Takes the window out of the states it does not offer as soon as anything
// puts it there: the title bar Qt draws itself on Wayland has minimise and
// maximise buttons on every window, and a window manager may ignore the
// hints. Maximising and full screen are refused always (the windows have
// fixed sizes); minimising too unless `minimise` is offered.
void RefuseWindowStates(QWidget* window, bool minimise);

}  // namespace widgets

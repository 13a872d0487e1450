#pragma once
#include <functional>
#include <utility>

class QDialog;
class QWidget;

// Secondary windows are created with an owner, shown modally and freed as soon
// as they close; each has a global reference that is set only while it exists.
namespace widgets {

// Called once the window's nested loop runs, with the window itself. Tests use
// it to act inside the window in place of a player.
using TModalHook = std::function<void(QDialog* window)>;
void SetModalHook(TModalHook hook);

// Shows the window modally and returns when it has closed.
int ExecModal(QDialog* window);

// Creates W with the owner, stores it in ref, lets setup prepare it, shows it
// modally and hands it to done once it has closed, for the answer it holds;
// then clears ref and frees the window, also when an exception passes.
template <class W, class Setup, class Done>
void ShowModalWindow(W*& ref, QWidget* owner, Setup&& setup, Done&& done) {
  struct TRelease {
    W*& ref;
    ~TRelease() {
      W* window = ref;
      ref = nullptr;
      delete window;
    }
  };
  ref = new W(owner);
  TRelease release{ref};
  std::forward<Setup>(setup)(*ref);
  ExecModal(ref);
  std::forward<Done>(done)(*ref);
}

template <class W, class Setup>
void ShowModalWindow(W*& ref, QWidget* owner, Setup&& setup) {
  ShowModalWindow(ref, owner, std::forward<Setup>(setup), [](W&) {});
}

template <class W>
void ShowModalWindow(W*& ref, QWidget* owner) {
  ShowModalWindow(ref, owner, [](W&) {});
}

}  // namespace widgets

#pragma once
#include <chrono>
#include <string>

class QWindow;

namespace zandrel {

// A Wayland desktop lets no program take the focus by itself: the program
// that has it hands it on with an xdg-activation token. This asks the
// compositor for one: for the program's window that has the keyboard, with
// the serial of that focus, or else for `window` with the program's last
// input. The program given it activates itself with it; a desktop that does
// not grant it asks the user's attention for that window instead. Empty
// outside a Wayland session, and where the compositor has no xdg-activation
// or gives no token.
std::string AskActivationToken(QWindow* window);

// A window just shown gets the keyboard a moment later (when the desktop gives
// it at all), and only the one that has it can hand it on; a focus given on
// before that is taken away again when it arrives. Waits, letting events run,
// until one of the program's windows has the focus or the time is up.
void WaitForFocus(std::chrono::milliseconds wait);

}  // namespace zandrel

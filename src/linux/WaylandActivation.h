#pragma once
#include <chrono>
#include <string>

class QWidget;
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

// Activates the widget's window at once. Given no token, Qt's Wayland windows
// ask the compositor for one and activate when it comes, which may be after
// the program has hidden that window again; GNOME Shell 43 aborts on the
// activation of a window it has taken away. With a token asked for here
// first (or the desktop's, when it gave one), the activation goes out before
// anything the program does next.
void ActivateWindowNow(QWidget* widget);

// The same for a window just shown. On Wayland one that was not on the screen
// is a new window, which the compositor places when its first frame comes;
// activated before that, it is one GNOME Shell 43 has not placed yet (mutter
// warns, and its focus follows a window that is not there). Such a window is
// activated once its first frame has gone out, with the token meant for it.
void ActivateShownWindow(QWidget* widget, bool wasVisible);

// A window just shown gets the keyboard a moment later (when the desktop gives
// it at all), and only the one that has it can hand it on; a focus given on
// before that is taken away again when it arrives. Waits, letting events run,
// until one of the program's windows has the focus or the time is up.
void WaitForFocus(std::chrono::milliseconds wait);

}  // namespace zandrel

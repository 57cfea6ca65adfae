#pragma once
#include <string>

class QWindow;

namespace zandrel::companion {

// A Wayland desktop lets no program take the focus by itself: the program
// that has it hands it on with an xdg-activation token. This asks the
// compositor for one for `window` (the one that has the focus), which the
// program given it activates itself with. Empty outside a Wayland session,
// and where the compositor has no xdg-activation or gives no token.
std::string FocusToken(QWindow* window);

}  // namespace zandrel::companion

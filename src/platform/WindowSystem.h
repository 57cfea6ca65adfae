#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zandrel {

using WindowId = std::uint64_t;

// Other programs' top-level windows, and keystrokes to the focused window.
class WindowSystem {
  public:
    virtual ~WindowSystem() = default;
    // Viewable top-level windows, topmost first.
    virtual std::vector<WindowId> TopLevelWindows() = 0;
    // "" when the window has no title or no longer exists.
    virtual std::string Title(WindowId window) = 0;
    // 0 when no top-level window has exactly this title.
    virtual WindowId FindByTitle(const std::string& title) = 0;
    // Placement: reading fails when the window does not exist; writing with
    // hidden=true withdraws the window.
    virtual bool ReadPlacement(WindowId window) = 0;
    virtual bool WriteHiddenPlacement(WindowId window) = 0;
    // Gives the window the focus: a program is started to have it, which a
    // desktop may not grant by itself. No result.
    virtual void Activate(WindowId window) = 0;
    // Asks the window to close, as its close button would. No result.
    virtual void PostClose(WindowId window) = 0;
    // Sends a key string ("^e", "%h", "a", "{left}") to the focused window.
    virtual void SendKeys(const std::string& keys) = 0;
};

}  // namespace zandrel

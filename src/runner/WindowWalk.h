#pragma once
#include <chrono>
#include <cstdint>

#include "platform/WindowSystem.h"

namespace zandrel {

class Session;

// How long the open command waits for windows that SNESKey9X makes, letting
// Zandrel's events run between looks.
struct WindowWait {
    // SNESKey9X's main window after the start (a first start through a
    // compatibility layer can take a while).
    std::chrono::milliseconds mainWindow{20000};
    // Its About window, after the keys that open it were sent.
    std::chrono::milliseconds aboutWindow{3000};
    std::chrono::milliseconds pause{50};
};

// The first top-level window, top to bottom, whose title (its first 255
// characters) holds "sneskey9x" in any letter case; 0 when none appears
// within the wait, or when the task SNESKey9X was started as ends first.
WindowId FindSnesKey9XWindow(Session& session, const WindowWait& wait, std::int64_t task);

// The window titled exactly "About SNESKey9X", waiting up to `limit` for it;
// 0 when there is none.
WindowId FindAboutWindow(Session& session, std::chrono::milliseconds limit,
                         std::chrono::milliseconds pause);

}  // namespace zandrel

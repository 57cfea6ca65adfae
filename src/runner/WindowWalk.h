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
    // Its About window, after the keys that open it were sent: as long as the
    // main window, since a busy machine or a compatibility layer can take
    // seconds to handle the keys (the wait ends as soon as it shows).
    std::chrono::milliseconds aboutWindow{20000};
    // Its main window going from the screen after the keys that minimise it
    // were sent: hiding it before SNESKey9X has handled them would let the
    // minimise show it again.
    std::chrono::milliseconds minimised{20000};
    std::chrono::milliseconds pause{50};
    // An answer of Zandrel's own SNESKey9X over their channel, which it gives
    // once its window has done what was asked.
    std::chrono::milliseconds answer{10000};
};

// The first top-level window, top to bottom, whose title (its first 255
// characters) holds "sneskey9x" in any letter case; 0 when none appears
// within the wait, or when the task SNESKey9X was started as ends first.
WindowId FindSnesKey9XWindow(Session& session, const WindowWait& wait, std::int64_t task);

// Waits up to `limit` until `window` is no longer viewable (minimised or
// gone); false when it still is.
bool WaitUntilOffScreen(Session& session, WindowId window, std::chrono::milliseconds limit,
                        std::chrono::milliseconds pause);

// The window titled exactly "About SNESKey9X", waiting up to `limit` for it;
// 0 when there is none.
WindowId FindAboutWindow(Session& session, std::chrono::milliseconds limit,
                         std::chrono::milliseconds pause);

}  // namespace zandrel

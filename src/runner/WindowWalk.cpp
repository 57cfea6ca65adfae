/*
 * Finds SNESKey9X's windows by looking repeatedly, since they appear some time after the start or
 * the keys that cause them. Both searches share one loop and differ in how they look and in
 * whether the end of the task cuts the wait short.
 */
#include "runner/WindowWalk.h"

#include <thread>

#include "profile/Text.h"
#include "session/Session.h"

namespace zandrel {
namespace {

WindowId WalkOnce(WindowSystem& windows) {
    for (WindowId window : windows.TopLevelWindows()) {
        const std::string title = windows.Title(window).substr(0, 255);
        if (ToLower(title).find("sneskey9x") != std::string::npos) return window;
    }
    return 0;
}

// Looks with `find` until it gives a window, `limit` has passed or `giveUp`
// says there is no use waiting longer, letting events run between looks.
template <typename Find, typename GiveUp>
WindowId WaitFor(Session& session, Find find, std::chrono::milliseconds limit,
                 std::chrono::milliseconds pause, GiveUp giveUp) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        if (const WindowId window = find()) return window;
        // Tested after the look, so a limit of 0 still gives one look, which the open uses when it
        // sent no About keys. For the same reason a window that is found counts even if the task
        // has ended.
        if (std::chrono::steady_clock::now() >= deadline || giveUp()) return 0;
        session.ui().ProcessEvents();
        std::this_thread::sleep_for(pause);
    }
}

}  // namespace

WindowId FindSnesKey9XWindow(Session& session, const WindowWait& wait, std::int64_t task) {
    return WaitFor(
        session, [&] { return WalkOnce(session.windows); }, wait.mainWindow, wait.pause,
        [&] { return session.processes.HasEnded(task); });
}

WindowId FindAboutWindow(Session& session, std::chrono::milliseconds limit,
                         std::chrono::milliseconds pause) {
    return WaitFor(
        session, [&] { return session.windows.FindByTitle("About SNESKey9X"); }, limit, pause,
        [] { return false; });
}

}  // namespace zandrel

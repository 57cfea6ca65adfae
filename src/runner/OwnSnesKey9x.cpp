#include "runner/OwnSnesKey9x.h"

#include <charconv>
#include <filesystem>
#include <thread>

#include "runner/DriveSteps.h"
#include "session/Session.h"

namespace zandrel {
namespace {

std::optional<LocalMessage> Ask(Session& session, std::string_view word, const WindowWait& wait,
                                std::string_view argument = {}) {
    return session.own9x.Ask({std::string(word), std::string(argument)}, wait.answer);
}

bool Answered(const std::optional<LocalMessage>& answer, std::string_view word) {
    return answer && answer->word == word;
}

// The process id in a "shown" answer, 0 for any other answer.
WindowId ShownWindow(const std::optional<LocalMessage>& answer) {
    if (!Answered(answer, own9x::kShown)) return 0;
    WindowId pid = 0;
    const std::string& text = answer->argument;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), pid);
    return read.ec == std::errc() && read.ptr == text.data() + text.size() ? pid : 0;
}

// A hiding that did not happen shows what a failed placement read and write
// show: "error" for each.
void Hide(Session& session, const WindowWait& wait, std::string_view which) {
    if (Answered(Ask(session, own9x::kHide, wait, which), own9x::kHidden)) return;
    session.prompts.Message("error");
    session.prompts.Message("error");
}

}  // namespace

bool IsOwnCompanion(std::string_view name, const std::string& location) {
    return std::filesystem::path(location).filename() == name;
}

WindowId WaitForOwnWindow(Session& session, const WindowWait& wait, std::int64_t task) {
    const auto deadline = std::chrono::steady_clock::now() + wait.mainWindow;
    while (true) {
        // The window is the started one's, or, once that start has ended
        // (handing its profile over), the running one's: before that, a
        // running one shows the profile it had. Whether the start has ended
        // is read before asking, since it ends after the running one took the
        // profile.
        const bool ended = session.processes.HasEnded(task);
        const WindowId window = ShownWindow(Ask(session, own9x::kState, wait));
        if (window != 0 && (ended || window == static_cast<WindowId>(task))) return window;
        if (ended || std::chrono::steady_clock::now() >= deadline) return 0;
        session.ui().ProcessEvents();
        std::this_thread::sleep_for(wait.pause);
    }
}

void DriveOwnSnesKey9X(Session& session, const WindowWait& wait) {
    const DriveSteps steps = AskedDriveSteps(session);
    session.ui().ProcessEvents();
    if (steps.activate) Ask(session, own9x::kActivate, wait);
    session.ui().ProcessEvents();
    if (steps.about) Ask(session, own9x::kAbout, wait);
    session.ui().ProcessEvents();
    if (steps.minimise) Ask(session, own9x::kMinimize, wait);
    session.ui().ProcessEvents();
    if (steps.hide) {
        // Each answer came once the window had done it: no minimise can come
        // after the hiding, and the About window is there if it was asked for.
        Hide(session, wait, own9x::kMain);
        Hide(session, wait, own9x::kAboutWindow);
    }
}

std::string FocusTokenOfOwnSnesKey9X(Session& session, const WindowWait& wait) {
    const auto answer = Ask(session, own9x::kFocusToken, wait);
    return Answered(answer, own9x::kToken) ? answer->argument : std::string();
}

void CloseOwnSnesKey9X(Session& session, const WindowWait& wait) {
    Ask(session, own9x::kClose, wait);
}

}  // namespace zandrel

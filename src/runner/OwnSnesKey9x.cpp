/*
 * Turns the wanted drive steps into an ordered list of channel requests and interprets the answers
 * that come back. An answer is optional throughout: a missing one counts as a wrong word, so it
 * gives window 0 and a failed hiding. Closing goes over the same channel, with the caller's
 * callback handed on.
 */
#include "runner/OwnSnesKey9x.h"

#include <charconv>
#include <filesystem>

#include "runner/DriveSteps.h"
#include "session/Session.h"

namespace zandrel {

bool IsOwnCompanion(std::string_view name, const std::string& location) {
    // Only the last path component counts, and it must match exactly, extension included.
    return std::filesystem::path(location).filename() == name;
}

bool Answered(const std::optional<LocalMessage>& answer, std::string_view word) {
    return answer && answer->word == word;
}

WindowId ShownWindow(const std::optional<LocalMessage>& answer) {
    if (!Answered(answer, own9x::kShown)) return 0;
    WindowId pid = 0;
    const std::string& text = answer->argument;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), pid);
    // The whole argument must be a number: "412" gives 412, while "412x" stops early and "" or an
    // overflowing value reports an error, so these give 0.
    return read.ec == std::errc() && read.ptr == text.data() + text.size() ? pid : 0;
}

std::vector<LocalMessage> OwnDriveRequests(const Session& session) {
    const DriveSteps steps = AskedDriveSteps(session);
    std::vector<LocalMessage> requests;
    auto add = [&](std::string_view word, std::string_view argument = {}) {
        requests.push_back({std::string(word), std::string(argument)});
    };
    if (steps.activate) add(own9x::kActivate);
    if (steps.about) add(own9x::kAbout);
    if (steps.minimise) add(own9x::kMinimize);
    if (steps.hide) {
        // Each answer came once the window had done it: no minimise can come
        // after the hiding, and the About window is there if it was asked for.
        add(own9x::kHide, own9x::kMain);
        add(own9x::kHide, own9x::kAboutWindow);
    }
    return requests;
}

void SayWhetherHidden(Session& session, const LocalMessage& request,
                      const std::optional<LocalMessage>& answer) {
    // Requests other than a hiding pass silently, whatever their answer.
    if (request.word != own9x::kHide || Answered(answer, own9x::kHidden)) return;
    session.prompts.Message("error");
    session.prompts.Message("error");
}

void CloseOwnSnesKey9X(Session& session, CompanionChannel::Answered closed,
                       const WindowWait& wait) {
    session.own9x.Ask({std::string(own9x::kClose), {}}, wait.answer, std::move(closed));
}

}  // namespace zandrel

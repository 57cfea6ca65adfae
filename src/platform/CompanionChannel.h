#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/LocalMessage.h"

namespace zandrel {

// The words of the channel between Zandrel and its own SNESKey9X. Zandrel
// asks; SNESKey9X answers once its window has done what was asked, so no
// window needs to be searched for and no key to reach it.
// The file name of Zandrel's own SNESKey9X, which names its socket too.
inline constexpr std::string_view kOwnSnesKey9XName = "sneskey9x";

namespace own9x {
// Requests, and the answers each one gets.
inline constexpr std::string_view kOpen = "open";          // [profile path] -> kOk: shown in front
inline constexpr std::string_view kState = "state";        // -> kShown/kMinimized/kHidden <pid>
inline constexpr std::string_view kActivate = "activate";  // -> kActive or kInactive
inline constexpr std::string_view kAbout = "about";        // -> kShown: the About window is up
inline constexpr std::string_view kMinimize = "minimize";  // -> kMinimized
inline constexpr std::string_view kHide = "hide";          // kMain or kAboutWindow -> kHidden/kNone
inline constexpr std::string_view kClose = "close";        // -> kClosed; nothing answers after it
// Its focused window's activation token, which lets Zandrel take the focus
// back on a Wayland desktop: -> kToken <token>, or kNone outside Wayland or
// where the compositor gives none.
inline constexpr std::string_view kFocusToken = "token";
// Arguments of kHide.
inline constexpr std::string_view kMain = "window";
inline constexpr std::string_view kAboutWindow = "about";
// Answers.
inline constexpr std::string_view kOk = "ok";
inline constexpr std::string_view kShown = "shown";
inline constexpr std::string_view kMinimized = "minimized";
inline constexpr std::string_view kHidden = "hidden";
inline constexpr std::string_view kNone = "none";
inline constexpr std::string_view kActive = "active";
inline constexpr std::string_view kInactive = "inactive";
inline constexpr std::string_view kClosed = "closed";
inline constexpr std::string_view kToken = "token";
}  // namespace own9x

// Zandrel's own SNESKey9X of this user and display, as Zandrel reaches it.
// Nothing here waits: a SNESKey9X that is stopped or busy must not stop
// Zandrel's windows.
class CompanionChannel {
  public:
    using Answered = std::function<void(std::optional<LocalMessage> answer)>;
    virtual ~CompanionChannel() = default;
    // Sends one request before it returns; `answered` is called later, from
    // the event loop, with the answer, or with nothing when no SNESKey9X of
    // this user listens or no whole answer came within `wait`. It is never
    // called before Ask returns.
    virtual void Ask(const LocalMessage& request, std::chrono::milliseconds wait,
                     Answered answered) = 0;
    // Calls `then` from the event loop once `delay` has passed: the pause
    // between looks at a SNESKey9X that is still starting.
    virtual void After(std::chrono::milliseconds delay, std::function<void()> then) = 0;
};

}  // namespace zandrel

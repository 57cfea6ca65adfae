#include "RequestChannel.h"

#include <QGuiApplication>
#include <QWindow>
#include <chrono>

#include "CompanionWindow.h"
#include "linux/WaylandActivation.h"
#include "platform/CompanionChannel.h"

namespace zandrel::companion {
namespace {

// The running program answers at once, one starting at the same moment once
// its window is up; a loaded machine may keep either a while.
constexpr std::chrono::seconds kHandOffWait{10};
// A window just shown gets the keyboard from the compositor in moments.
constexpr std::chrono::seconds kFocusWait{5};

QString Address() {
    return LocalAddressHere(std::string(kOwnSnesKey9XName));
}

LocalMessage Say(std::string_view word, std::string argument = {}) {
    return {std::string(word), std::move(argument)};
}

}  // namespace

Claim RequestChannel::ListenOrHandOver(const QString& profilePath, std::string& problem) {
    return zandrel::ListenOrHandOver(
        listener_, Address(), [this](const LocalMessage& request) { return Answer(request); },
        Say(own9x::kOpen, profilePath.toStdString()),
        [](const LocalMessage& answer) { return answer.word == own9x::kOk; }, kHandOffWait,
        problem);
}

LocalMessage RequestChannel::Answer(const LocalMessage& request) {
    if (!window_) return Say(kRefusedAnswer);
    CompanionWindow& window = *window_;
    const std::string_view word = request.word;
    const bool bare = request.argument.empty();
    if (word == own9x::kOpen) {
        window.ComeToFront(QString::fromStdString(request.argument));
        return Say(own9x::kOk);
    }
    if (word == own9x::kHide && request.argument == own9x::kMain) {
        window.hide();
        return Say(own9x::kHidden);
    }
    if (word == own9x::kHide && request.argument == own9x::kAboutWindow)
        return Say(window.HideAbout() ? own9x::kHidden : own9x::kNone);
    if (!bare) return Say(kRefusedAnswer);
    if (word == own9x::kState) {
        const std::string pid = std::to_string(QCoreApplication::applicationPid());
        if (!window.isVisible()) return Say(own9x::kHidden, pid);
        return Say(window.Minimized() ? own9x::kMinimized : own9x::kShown, pid);
    }
    if (word == own9x::kActivate) return Say(window.Activate() ? own9x::kActive : own9x::kInactive);
    if (word == own9x::kAbout) {
        window.ShowAbout();
        return Say(own9x::kShown);
    }
    if (word == own9x::kMinimize) {
        window.Minimize();
        return Say(own9x::kMinimized);
    }
    if (word == own9x::kFocusToken) {
        if (window.isVisible() && !window.Minimized()) WaitForFocus(kFocusWait);
        QWindow* focused = QGuiApplication::focusWindow();
        const std::string token = AskActivationToken(focused ? focused : window.windowHandle());
        return token.empty() ? Say(own9x::kNone) : Say(own9x::kToken, token);
    }
    if (word == own9x::kClose) {
        // A start that follows listens in this one's place, not handing its
        // profile to a program that is ending.
        listener_.Stop();
        window.close();
        return Say(own9x::kClosed);
    }
    return Say(kRefusedAnswer);
}

}  // namespace zandrel::companion

#include "RequestChannel.h"

#include <QGuiApplication>
#include <QWindow>
#include <chrono>

#include "CompanionWindow.h"
#include "linux/WaylandActivation.h"
#include "platform/CompanionChannel.h"

namespace zandrel::companion {
namespace {

// The running program answers at once; a loaded machine may keep it a while.
constexpr std::chrono::seconds kHandOffWait{5};
// A window just shown gets the keyboard from the compositor in moments.
constexpr std::chrono::seconds kFocusWait{5};

QString Address() {
    return LocalAddressHere(std::string(kOwnSnesKey9XName));
}

LocalMessage Say(std::string_view word, std::string argument = {}) {
    return {std::string(word), std::move(argument)};
}

}  // namespace

RequestChannel::RequestChannel(CompanionWindow& window) : window_(window) {}

bool RequestChannel::HandToRunning(const QString& profilePath) {
    const auto answer =
        AskLocal(Address(), Say(own9x::kOpen, profilePath.toStdString()), kHandOffWait);
    return answer && answer->word == own9x::kOk;
}

bool RequestChannel::Listen() {
    return listener_.Listen(Address(),
                            [this](const LocalMessage& request) { return Answer(request); });
}

LocalMessage RequestChannel::Answer(const LocalMessage& request) {
    const std::string_view word = request.word;
    const bool bare = request.argument.empty();
    if (word == own9x::kOpen) {
        window_.ComeToFront(QString::fromStdString(request.argument));
        return Say(own9x::kOk);
    }
    if (word == own9x::kHide && request.argument == own9x::kMain) {
        window_.hide();
        return Say(own9x::kHidden);
    }
    if (word == own9x::kHide && request.argument == own9x::kAboutWindow)
        return Say(window_.HideAbout() ? own9x::kHidden : own9x::kNone);
    if (!bare) return Say(kRefusedAnswer);
    if (word == own9x::kState) {
        const std::string pid = std::to_string(QCoreApplication::applicationPid());
        if (!window_.isVisible()) return Say(own9x::kHidden, pid);
        return Say(window_.Minimized() ? own9x::kMinimized : own9x::kShown, pid);
    }
    if (word == own9x::kActivate)
        return Say(window_.Activate() ? own9x::kActive : own9x::kInactive);
    if (word == own9x::kAbout) {
        window_.ShowAbout();
        return Say(own9x::kShown);
    }
    if (word == own9x::kMinimize) {
        window_.Minimize();
        return Say(own9x::kMinimized);
    }
    if (word == own9x::kFocusToken) {
        if (window_.isVisible() && !window_.Minimized()) WaitForFocus(kFocusWait);
        QWindow* focused = QGuiApplication::focusWindow();
        const std::string token = AskActivationToken(focused ? focused : window_.windowHandle());
        return token.empty() ? Say(own9x::kNone) : Say(own9x::kToken, token);
    }
    if (word == own9x::kClose) {
        // A start that follows listens in this one's place, not handing its
        // profile to a program that is ending.
        listener_.Stop();
        window_.close();
        return Say(own9x::kClosed);
    }
    return Say(kRefusedAnswer);
}

}  // namespace zandrel::companion

/*
 * Hides the frame for a run and restores the session's profile path and AutoRun flag afterwards.
 */
#include "runner/CommandScope.h"

#include "profile/Settings.h"
#include "session/Session.h"

namespace zandrel {

std::string RunFailureMessage(std::string_view description) {
    return "There was an error!\r\n" + std::string(description);
}

void HideFrameUnderMinOnRun(Session& session) {
    const auto& flags = session.shared.flags;
    // Read before the flags are looked at, so an unreadable MinOnRun throws in an automatic run
    // too.
    const bool minOnRun = session.config().Yes(setting::MinOnRun);
    if (minOnRun || (flags.AutoRun && flags.AutoMinimizeOnLoad)) session.ui().HideFrame();
}

CommandScope::CommandScope(Session& session)
    : session_(session), rememberedPath_(session.shared.CurrentProfilePath) {}

CommandScope::~CommandScope() {
    // Repeats harmlessly after an earlier call, since the remembered path never changes.
    RestoreProfilePath();
    session_.shared.flags.AutoRun = false;
}

void CommandScope::RestoreProfilePath() {
    session_.shared.CurrentProfilePath = rememberedPath_;
}

}  // namespace zandrel

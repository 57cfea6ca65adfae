/*
 * Works out which of four actions an opened SNESKey9X is put through; a saved setting alone is
 * enough for each, and otherwise two flags must both be set.
 */
#include "runner/DriveSteps.h"

#include "profile/Settings.h"
#include "session/Session.h"

namespace zandrel {

DriveSteps AskedDriveSteps(const Session& session) {
    const auto& flags = session.shared.flags;
    const Settings config = session.config();
    DriveSteps steps;
    steps.activate = config.Yes(setting::Activate) || (flags.AutoActivate9X && flags.AutoRun);
    // From here on the second flag is AutoActivate9X, not AutoRun.
    steps.about =
        config.Yes(setting::ClickOpen) || (flags.AutoClickAbout9X && flags.AutoActivate9X);
    steps.minimise =
        config.Yes(setting::Minimize) || (flags.AutoMinimize9X && flags.AutoActivate9X);
    steps.hide = config.Yes(setting::Hide) || (flags.AutoHide9X && flags.AutoActivate9X);
    return steps;
}

}  // namespace zandrel

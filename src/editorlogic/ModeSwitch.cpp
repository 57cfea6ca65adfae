/*
 * Switches the mode in a fixed order: flip, path built from the flipped mode, then a refresh
 * bracketed by the skip flag.
 */
#include "editorlogic/ModeSwitch.h"

#include "files/ProfileList.h"
#include "profile/Settings.h"
#include "session/Mode.h"
#include "session/Session.h"

namespace zandrel {

void ModeClick(Session& session) {
    session.shared.CurrentProfilePath = session.ProgramFile(DefaultProfileName(FlipMode(session)));
    session.shared.SkipProfileLoad = true;
    RefreshDir(session);
    session.shared.SkipProfileLoad = false;
}

}  // namespace zandrel

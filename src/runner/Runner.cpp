/*
 * Sends a command down one of two paths by the stored mode.
 */
#include "runner/Runner.h"

#include "profile/Settings.h"
#include "session/Session.h"

namespace zandrel {

void RunOrOpen(Session& session) {
    if (session.config().StoredMode() == Mode::Dos)
        RunDos(session);
    else
        OpenIn9X(session);
}

}  // namespace zandrel

#include "runner/Runner.h"

#include "profile/Session.h"
#include "startup/SettingsKeys.h"

namespace zandrel {

void RunOrOpen(Session& session) {
    if (session.settings.Read(keys::Mode) == "Dos")
        RunDos(session);
    else
        OpenIn9X(session);
}

}  // namespace zandrel

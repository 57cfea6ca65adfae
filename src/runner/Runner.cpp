#include "runner/Runner.h"

#include "profile/Session.h"
#include "startup/SettingsKeys.h"

namespace zandrel {

// The run and open commands are being built; until then they say so.
void RunDos(Session& session) {
    session.prompts.Message("Running is not available yet.");
}
void OpenIn9X(Session& session) {
    session.prompts.Message("Opening is not available yet.");
}

void RunOrOpen(Session& session) {
    if (session.settings.Read(keys::Mode) == "Dos")
        RunDos(session);
    else
        OpenIn9X(session);
}

void Close9X(Session& session) {
    (void)session;
}

void CloseOnExit(Session& session) {
    const auto& flags = session.shared.flags;
    if (session.settings.Read(keys::CloseS) == "True" &&
        !(flags.AutoCloseAfterRun && flags.AutoRun) && session.shared.SNESKey9XOpen)
        session.windows.PostClose(session.shared.SNESKey9XWindow);
}

}  // namespace zandrel

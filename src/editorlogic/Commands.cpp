#include "editorlogic/Commands.h"

#include "profile/Settings.h"
#include "session/Session.h"

namespace zandrel {
namespace {

void OpenOptionsOn(Session& session, int tab) {
    session.shared.OptionsStartTab = tab;
    if (session.config().Yes(setting::Abuse))
        session.ui().ShowAbuseWindow();
    else
        session.ui().ShowOptionsDialog();
}

}  // namespace

void OptionsCommand(Session& session) {
    OpenOptionsOn(session, 1);
}
void ProgramLocationsCommand(Session& session) {
    OpenOptionsOn(session, 4);
}

}  // namespace zandrel

#pragma once
#include "profile/CommandTable.h"

namespace zandrel {

class Session;

// Runs a command: the one place that gives each command its handler. The
// dialogs open through the session's user interface.
void RunCommand(Session& session, Command command);

// The Options command (tab 1) and the program-locations command (tab 4): the
// abuse window opens instead while the abuse lock is on.
void OptionsCommand(Session& session);
void ProgramLocationsCommand(Session& session);

}  // namespace zandrel

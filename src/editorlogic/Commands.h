#pragma once

namespace zandrel {

class Session;

// The Options command (tab 1) and the program-locations command (tab 4): the
// abuse window opens instead while the abuse lock is on.
void OptionsCommand(Session& session);
void ProgramLocationsCommand(Session& session);

}  // namespace zandrel

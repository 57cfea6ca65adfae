#pragma once

namespace zandrel {

class Session;

// The editor's file commands on profiles. Open and Save As end silently on
// Cancel and on failure.
void OpenCommand(Session& session);
void SaveAsCommand(Session& session);
void QuickSaveCommand(Session& session);
// Chooses the program to run (the small browse button beside txtProgName).
void ChooseProgramCommand(Session& session);

}  // namespace zandrel

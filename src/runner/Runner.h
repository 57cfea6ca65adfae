#pragma once
#include <functional>

#include "runner/WindowWalk.h"

namespace zandrel {

class Session;

// Runs the profile through SNESKey for DOS ("Run Program").
void RunDos(Session& session);
// Opens the profile in SNESKey9X and drives its window ("Open in SNESKey 9X").
// With Zandrel's own SNESKey9X it goes on from the event loop as its answers
// come; `ended` is called once it has ended (also when a later open or the
// exit ended it first).
void OpenIn9X(Session& session, const WindowWait& wait = WindowWait{},
              std::function<void()> ended = {});
// RunDos when the setting Mode is "Dos", OpenIn9X otherwise.
void RunOrOpen(Session& session);
// "Close SNESKey 9X": asks the SNESKey9X that Zandrel opened to close.
void Close9X(Session& session);
// The editor's unload: closes SNESKey9X when the options say so.
void CloseOnExit(Session& session);

}  // namespace zandrel

#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/CompanionChannel.h"
#include "runner/WindowWalk.h"

namespace zandrel {

class Session;

// Whether `location` names Zandrel's own companion called `name` (its file
// name, wherever it is installed).
bool IsOwnCompanion(std::string_view name, const std::string& location);

// Zandrel's own SNESKey9X is driven over the channel of the two programs, in
// X11 and Wayland sessions alike: no window is searched for and no key sent.

// Waits until the started SNESKey9X says its window is shown: its process id,
// which stands for the window. One that the start handed its profile to (the
// start then ends well) counts. 0 when none shows within the wait, or the
// start ended and none answers.
WindowId WaitForOwnWindow(Session& session, const WindowWait& wait, std::int64_t task);

// Activate, About, minimise and hide, as the options and switches ask, each
// step done once the one before it was.
void DriveOwnSnesKey9X(Session& session, const WindowWait& wait);

// The activation token of its window with the focus, for giving the focus
// back to Zandrel on a Wayland desktop; "" where it has none.
std::string FocusTokenOfOwnSnesKey9X(Session& session, const WindowWait& wait);

// Asks it to close, as its close button would. No result.
void CloseOwnSnesKey9X(Session& session, const WindowWait& wait = WindowWait{});

}  // namespace zandrel

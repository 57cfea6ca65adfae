#pragma once
#include "platform/Settings.h"

namespace zandrel {

class Session;

// The mode flip: lays the editor out for the mode other than the stored one
// and stores that mode (DOS gives the 9X layout; anything else the DOS
// layout). Returns the mode stored.
Mode FlipMode(Session& session);

// The flip as profile loading and start-up use it.
void ModeLoad(Session& session);

}  // namespace zandrel

#pragma once
#include "profile/Settings.h"

namespace zandrel {

class Session;

// The mode flip: lays the editor out for the mode other than the stored one
// and stores that mode (DOS gives the 9X layout; anything else the DOS
// layout). Returns the mode stored.
Mode FlipMode(Session& session);

// The flip as profile loading uses it.
void ModeLoad(Session& session);

// Start-up's layout: what storing the other mode and flipping gives (the
// stored mode's layout, any mode but DOS stored as 9X), without writing the
// settings twice when the stored mode is already one of the two.
void LayOutStoredMode(Session& session);

}  // namespace zandrel

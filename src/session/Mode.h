#pragma once
#include <string>

namespace zandrel {

class Session;

// The mode flip: lays the editor out for the mode other than the stored one
// and stores that mode ("Dos" gives the 9X layout; anything else the DOS
// layout). Returns the mode stored, "Dos" or "9X".
std::string FlipMode(Session& session);

// The flip as profile loading and start-up use it.
void ModeLoad(Session& session);

}  // namespace zandrel

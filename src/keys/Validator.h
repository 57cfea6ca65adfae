#pragma once
#include <string>

namespace zandrel {

class Session;

// Checks one piece of a definition (upper case, no blanks); may rewrite it
// (the repeat prefix stripped) and capitalises the first letter of wButn.
// Reports a fault in a message box and returns false.
bool MinValid(Session& session, std::string& vButn, int wPad, std::string& wButn);

// Checks one definition (upper case, no blanks) piece by piece, then its
// number of ";" against the pad's shift count.
bool MidValid(Session& session, std::string& currentString, int whichPad, std::string& whichButn);

// Checks the whole profile, pad by pad (blank slots become "none" as each
// pad's turn comes), then the program locations the current mode needs.
// The first fault is reported and ends the check with false.
bool MaxValid(Session& session);

// The Validate command: MaxValid, then "You're settings are all valid!".
void ValidateCommand(Session& session);

// The gate of every save and run: unless the setting "Validate" is "False",
// MaxValid, which shows the first fault. True when the command may go on.
bool ValidUnlessSwitchedOff(Session& session);

}  // namespace zandrel

#pragma once
#include <string>

namespace zandrel {

// "Version " + major.minor.revision of this build, in plain decimal.
std::string AboutVersionText();
std::string AboutVersionText(int major, int minor, int revision);

// The About box's scrolling text: the introduction and the dated change notes,
// lines ended by LF.
std::string AboutNotes();

}  // namespace zandrel

#pragma once
#include <string>

namespace zandrel {

class Session;

// SaveSet writes all three pads; WriteFile only the enabled pads (before a
// run). Both first pass the gates: the validator (unless the setting
// "Validate" is "False") and, for an INI file, a program to run. They return
// false when a gate refused (nothing written; the gate showed its message),
// true when the file was written whole, and throw CommandError when the file
// could not be written (the earlier file is then left as it was).
bool SaveSet(Session& session, const std::string& path);
bool WriteFile(Session& session, const std::string& path);

// Every blank slot of the ticked pads becomes "none", as the run-time writer
// and the run commands fill them.
void FillNoneOfEnabledPads(Session& session);

// The file's lines as the writer lays them out (every line ended by CR LF),
// for all pads or for the enabled pads only. No gates, no "none" fill.
std::string ProfileFileText(const Session& session, const std::string& path, bool enabledPadsOnly);

}  // namespace zandrel

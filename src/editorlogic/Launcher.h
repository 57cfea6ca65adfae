#pragma once
#include <string>

namespace zandrel {

class Session;

// The text of the desktop entry that runs a profile as "zandrel /R /C
// PROFILE" does: named after the profile's file, with Zandrel's icon.
// `profile` is an absolute path, `zandrel` the program's.
std::string LauncherEntryText(const std::string& profile, const std::string& zandrel);

// The file name of a profile's launcher: its name, then a number made from
// the whole path, so that two profiles of one name have a launcher each and a
// profile's launcher made again replaces the earlier one.
std::string LauncherFileName(const std::string& profile);

// Create Launcher: writes the current profile's launcher into
// $XDG_DATA_HOME/applications, where the desktops' application grids find it,
// and says where it is, or why there is none.
void CreateLauncherCommand(Session& session);

}  // namespace zandrel

#pragma once
#include <string>

namespace zandrel {

// Chooses Zandrel's own folder, where "Default.ini", "Default.ski" and
// "game.bat" are written and "Skins", "About.gif" and "KeyCodes.txt" are read.
// That is the executable's folder when Zandrel may write there (a build tree
// or a per-user install). A system-wide install is read-only: then a per-user
// folder (dataHome + "/Zandrel") takes its place, holding the written files
// and links to the installed pictures and key chart, so that skins the user
// adds there are seen beside the installed ones.
std::string ChooseProgramFolder(const std::string& executableFolder, const std::string& dataHome);

}  // namespace zandrel

#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DosMachine.h"
#include "profile/Paths.h"

namespace zandrel {

// Paths of the DOS world. A DOS path starts with a drive letter, ":" and a
// backslash ("C:\GAMES\GAME.EXE"); the DOS machine's drives show Linux
// folders, and a Linux name is seen in DOS under its 8.3 name: upper case,
// or, for a long name, an alias such as "ALONGF~1.EXE".

// Text as a line of a DOS batch file must hold it: a batch line reads "%" as
// the start of a variable, and "%%" is a plain "%".
std::string DosBatchLiteral(std::string_view text);

// What DOS makes of a typed name: upper case, the name cut to 8 characters
// and the extension to 3. Nothing for a name DOS cannot look up (a second
// dot, an empty name).
std::optional<std::string> DosTypedName(std::string_view name);

// The 8.3 name the DOS machine shows for a Linux name when no other name of
// its folder competes for it; "" when DOS cannot use the name (characters
// DOS names do not hold, or nothing left of it).
std::string DosNameOf(std::string_view linuxName);

// A path, or what went wrong in words for the user.
struct DosPathResult {
    std::string path;
    std::string error;
    bool ok() const { return error.empty(); }
};

// The DOS name of a Linux name in its folder. Long names that share their
// alias, or names that differ only in letter case, are numbered by the DOS
// machine in the order it reads the folder, which nobody can tell in
// advance: they are refused, with a request to rename them.
DosPathResult DosNameIn(const std::string& folder, const std::string& linuxName);

// The 8.3 DOS path of a Linux file or folder, through the drive that shows
// the deepest folder holding it; refused when no drive shows it.
DosPathResult DosPathOf(const std::string& linuxPath, const std::vector<DosDrive>& drives);

// The Linux file or folder a DOS path names, looked up as DOS does (letter
// case ignored, long typed names cut to 8.3); refused when it does not exist.
DosPathResult LinuxPathOf(std::string_view dosPath, const std::vector<DosDrive>& drives);

}  // namespace zandrel

#pragma once
#include <string>
#include <string_view>

namespace zandrel {

// The path separator of built paths and of FolderOf.
inline constexpr char kPathSeparator = '/';

// Whether a path is a DOS path: a drive letter, ":" and a backslash
// ("C:\GAMES\GAME.EXE"). The DOS world itself is dos/DosPaths.h.
bool IsDosPath(std::string_view path);

// The path up to and including its last separator: a backslash in a DOS path
// ("c:\games\go.exe" gives "c:\games\"), "/" in a Linux path. Throws
// CommandError for a path without one.
std::string FolderOf(std::string_view path);

// $XDG_DATA_HOME, or $HOME/.local/share when it is unset or not absolute.
std::string UserDataHome();

// Linux has no short (8.3) names: the path is returned unchanged.
std::string ShortPathOf(std::string_view path);

}  // namespace zandrel

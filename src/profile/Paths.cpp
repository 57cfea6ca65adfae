/*
 * Works on paths purely as text, plus two environment variables, and does not look at the disk.
 */
#include "profile/Paths.h"

#include <cstdlib>

#include "profile/CommandError.h"

namespace zandrel {

bool IsDosPath(std::string_view path) {
    return path.size() >= 3 &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
           path[1] == ':' && path[2] == '\\';
}

std::string FolderOf(std::string_view path) {
    // The kind of path decides the separator, so "/" does not count in a DOS path: "C:\a/b" gives
    // "C:\".
    const auto pos = path.rfind(IsDosPath(path) ? '\\' : kPathSeparator);
    if (pos == std::string_view::npos)
        throw CommandError("The path \"" + std::string(path) + "\" names no folder.");
    return std::string(path.substr(0, pos + 1));
}

std::string ShortPathOf(std::string_view path) {
    return std::string(path);
}

std::string UserDataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    // With HOME unset the result is "/.local/share".
    return std::string(home ? home : "") + "/.local/share";
}

}  // namespace zandrel

#include "profile/Paths.h"

#include "profile/CommandError.h"

namespace zandrel {

bool IsDosPath(std::string_view path) {
    return path.size() >= 3 &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
           path[1] == ':' && path[2] == '\\';
}

std::string FolderOf(std::string_view path) {
    const auto pos = path.rfind(IsDosPath(path) ? '\\' : kPathSeparator);
    if (pos == std::string_view::npos)
        throw CommandError("The path \"" + std::string(path) + "\" names no folder.");
    return std::string(path.substr(0, pos + 1));
}

std::string ShortPathOf(std::string_view path) {
    return std::string(path);
}

}  // namespace zandrel

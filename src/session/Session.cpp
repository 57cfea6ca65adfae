/*
 * Joins a file name to the program folder's short path, without checking that the file exists.
 */
#include "session/Session.h"

#include "profile/Paths.h"

namespace zandrel {

std::string Session::ProgramFile(std::string_view name) const {
    return ShortPathOf(programFolder) + kPathSeparator + std::string(name);
}

}  // namespace zandrel

/*
 * Builds file paths from the program folder and looks up a pad's enable setting through its table
 * row.
 */
#include "session/Session.h"

#include "profile/PadTable.h"
#include "profile/Paths.h"

namespace zandrel {

std::string Session::ProgramFile(std::string_view name) const {
    return ShortPathOf(programFolder) + kPathSeparator + std::string(name);
}

bool Session::PadEnabled(Pad pad) const {
    return config().Yes(*RowOf(pad).enabled);
}

}  // namespace zandrel

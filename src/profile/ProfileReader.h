#pragma once
#include <string>

namespace zandrel {

class Session;

// Reads the profile file at path into the profile (LoadSettings). Callers set
// CurrentProfilePath first. Returns false, changing nothing, when the file
// cannot be opened. Shows no message of its own.
bool LoadSettings(Session& session, const std::string& path);

}  // namespace zandrel

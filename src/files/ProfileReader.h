#pragma once
#include <string>

namespace zandrel {

class Session;

// Profiles are a few kilobytes; a larger file is no profile.
inline constexpr long long kMaxProfileBytes = 1024 * 1024;

// Reads the profile file at path into the profile (LoadSettings). Callers set
// CurrentProfilePath first. Returns false, changing nothing, when the file
// cannot be opened, and also when it is larger than kMaxProfileBytes, which
// is the one case the reader tells the user about.
bool LoadSettings(Session& session, const std::string& path);

}  // namespace zandrel

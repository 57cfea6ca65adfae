#pragma once
#include <array>
#include <string>

#include "profile/Profile.h"

namespace zandrel {

class Session;

// Profiles are a few kilobytes; a larger file is no profile.
inline constexpr long long kMaxProfileBytes = 1024 * 1024;

// What reading a profile file gave.
struct ProfileFileRead {
    bool ok = false;
    // The file could be opened (a file too large to be a profile can).
    bool opened = false;
    // Why it was not read, as a sentence naming the file; "" when ok.
    std::string reason;
    // The pad sections ([SNES], [SNES2], [SIDEWINDER]) the file holds, by
    // PadIndex; a pad without one has its button slots cleared.
    std::array<bool, 3> padPresent{};
};

// Reads the profile file at path into the profile, with no session: the
// slots, shifts, diagonals and run fields, and ProfileChanged cleared. When
// the file cannot be opened or is larger than kMaxProfileBytes the profile
// is left unchanged.
ProfileFileRead ReadProfileFile(const std::string& path, Profile& profile);

// Reads the profile file at path into the profile (LoadSettings). Callers set
// CurrentProfilePath first. Returns false, changing nothing, when the file
// cannot be opened, and also when it is larger than kMaxProfileBytes, which
// is the one case the reader tells the user about.
bool LoadSettings(Session& session, const std::string& path);

}  // namespace zandrel

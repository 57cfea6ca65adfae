#pragma once
#include <array>
#include <string>

#include "profile/Profile.h"

namespace zandrel::companion {

// A profile file as the companion maps it: the pads whose sections the file
// holds, checked for the engine.
struct MappedProfile {
    Profile profile;
    std::array<bool, 3> present{};  // by PadIndex
    std::string problem;            // why it cannot be mapped; "" when it can
};

MappedProfile ReadMappedProfile(const std::string& path);

}  // namespace zandrel::companion

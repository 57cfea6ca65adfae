#pragma once
#include <array>
#include <string>
#include <vector>

#include "common/PadMapping.h"
#include "profile/Profile.h"

namespace zandrel::companion {

// Reads the profile and which of its pads are mapped (those with a section in
// the file). "" when it can be mapped, else a sentence for the user: the file
// cannot be read, or holds no pad section at all.
std::string ReadProfile(const std::string& path, Profile& profile, std::array<bool, 3>& mapped);

// SNESKey's setup: which pad is which (circuits.ini) and its options
// (sneskey.ini), from the companions' setup folder. Lines that cannot be used
// are added to `problems` and keep their defaults.
MappingOptions ReadSetup(std::vector<std::string>& problems);

}  // namespace zandrel::companion

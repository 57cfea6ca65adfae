#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "PadMapping.h"
#include "mapper/CompanionSetup.h"

namespace zandrel::companion {

// The mapping options the setup files in `folder` give: which pad is which
// from circuits.ini, the key output from the companion's own file
// (kSnesKeySetupFileName or kSnesKey9xSetupFileName), the user's pad
// mappings from padmappings.txt. What cannot be used is
// added to `problems`, for the companion to show, and keeps its default.
MappingOptions MappingOptionsFromSetup(std::string_view companionFile,
                                       std::vector<std::string>& problems,
                                       const std::string& folder = CompanionSetupFolder());

}  // namespace zandrel::companion

#pragma once
#include <string>
#include <vector>

#include "common/PadMapping.h"

namespace zandrel::companion {

// The mapping options that SNESKey9X's setup files give ("circuits.ini" and
// "sneskey.ski" in the companions' setup folder); a line that cannot be used
// adds a sentence to `problems` and keeps its default.
MappingOptions SetupMappingOptions(std::vector<std::string>& problems);

}  // namespace zandrel::companion

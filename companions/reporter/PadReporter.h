#pragma once
#include <cstdio>

#include "mapping/PadMapping.h"

namespace zandrel::companion {

// Reads the pads as a mapping run does (the same mappings, the same
// assignment by circuits.ini) and writes what happens as the lines of
// mapper/PadReport.h on `out`, flushed after every change, until its
// standard input ends (the program that reads the lines has closed it or
// gone). Types no key. Returns the exit status.
int ReportPads(const MappingOptions& options, const std::vector<std::string>& problems,
               std::FILE* out);

}  // namespace zandrel::companion

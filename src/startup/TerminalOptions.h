#pragma once
#include <string>
#include <vector>

namespace zandrel {

// The options a terminal user expects of any Linux program. They are read
// before anything else, so they need no display and start no window.
enum class TerminalOption { None, Help, Version };

// "--help" or "--version" anywhere among the arguments; "-h" only as the one
// argument, since with other words it is the switch "-H" of the command line.
TerminalOption FindTerminalOption(const std::vector<std::string>& arguments);

// What "--help" prints: the lines of the usage text, each ended by "\n",
// then the options of Linux alone.
std::string TerminalUsage();

// What "--version" prints, one line ended by "\n".
std::string VersionLine();

}  // namespace zandrel

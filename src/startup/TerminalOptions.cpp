/*
 * Matches whole arguments exactly, letter case included, and builds what each option prints from
 * the shared usage text or the build's version numbers.
 */
#include "startup/TerminalOptions.h"

#include <algorithm>

#include "startup/CommandLine.h"

namespace zandrel {

TerminalOption FindTerminalOption(const std::vector<std::string>& arguments) {
    const auto has = [&arguments](const char* word) {
        return std::find(arguments.begin(), arguments.end(), word) != arguments.end();
    };
    // Help is tested first, so it wins when "--version" is given too; "-h" beside "--version"
    // gives Version.
    if (has("--help") || arguments == std::vector<std::string>{"-h"}) return TerminalOption::Help;
    if (has("--version")) return TerminalOption::Version;
    return TerminalOption::None;
}

std::string TerminalUsage() {
    std::string usage;
    // Only the CR of each CR LF is dropped, so the LF still ends the line.
    for (const char* c = kUsageText; *c; ++c)
        if (*c != '\r') usage.push_back(*c);
    return usage +
           "\n"
           "On Linux also:\n"
           "--help, -h  :  Print this message and exit (-h alone; with other words it is /H).\n"
           "--version  :  Print the version and exit.\n"
           "-platform NAME, -display DISPLAY, ...  :  Qt's options, see zandrel(1).\n";
}

std::string VersionLine() {
    return "zandrel (Zandrel) " + std::to_string(ZANDREL_VERSION_MAJOR) + "." +
           std::to_string(ZANDREL_VERSION_MINOR) + "." + std::to_string(ZANDREL_VERSION_PATCH) +
           "\n";
}

}  // namespace zandrel

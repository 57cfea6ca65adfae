#pragma once
#include <string>
#include <vector>

namespace zandrel {

class Session;

// What SNESKey is started with: the profile's short path, then, only when
// the extra commands are not empty, "/a" and their words.
std::vector<std::string> SnesKeyArguments(const std::string& profilePath, const std::string& xtra);

// The same as one command line, the last line of "game.bat".
std::string SnesKeyCommandLine(const std::string& dosLocation, const std::string& profilePath,
                               const std::string& xtra);

// "game.bat": ten lines, each ended by CR LF.
std::string GameBatText(const std::string& commandLine);

}  // namespace zandrel

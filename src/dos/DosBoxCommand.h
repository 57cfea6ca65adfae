#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/DosMachine.h"

namespace zandrel {

// How DOSBox is told to run a request, whoever starts it: every drive is
// mounted and every DOS command line given with its own "-c" argument, which
// DOSBox runs as a line of its start-up batch file, and "EXIT" ends it after
// the last. The user's own start-up commands are skipped ("-noautoexec").
// Returns "" and sets `arguments`, or says why the request cannot be run.
std::string DosBoxArguments(const DosRunRequest& request, std::vector<std::string>& arguments);

// What a starter says when there is no DOSBox: why the program needs it
// ("SNESKey is a DOS program, ...") and how to install it.
std::string DosBoxNotInstalled(std::string_view why);

// DOSBox's video driver when the environment names none: without it SDL may
// draw DOSBox into the terminal its starter was started from.
inline constexpr const char* kDosBoxVideoDriverVariable = "SDL_VIDEODRIVER";
inline constexpr const char* kDosBoxVideoDriver = "x11";

}  // namespace zandrel

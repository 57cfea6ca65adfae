#pragma once
#include <string>
#include <vector>

namespace zandrel::companion {

// What SNESKey was started with: "sneskey PROFILE [/a WORD...]", with the
// options ("--virtual-pads FILE", "--help", "--version") anywhere before
// "/a". Every word after "/a" goes to the profile's program, options included.
// "sneskey PROFILE -- COMMAND [ARG...]" maps by the profile while COMMAND runs
// instead of the profile's program: every word after "--" is the command's.
// "sneskey --report-pads" takes no profile: it tells what the pads do, as
// lines on its standard output (mapper/PadReport.h), and types nothing.
struct SnesKeyArguments {
    std::string profile;
    std::vector<std::string> extra;
    std::vector<std::string> command;  // empty: the profile's program runs
    std::string virtualPads;
    bool reportPads = false;
    bool help = false;
    bool version = false;
};

// "" when the words make sense, otherwise what is wrong with them.
std::string ParseArguments(const std::vector<std::string>& words, SnesKeyArguments& out);

extern const char* const kUsage;

}  // namespace zandrel::companion

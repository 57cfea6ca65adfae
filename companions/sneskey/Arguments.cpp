/*
 * Sorts the command line's words into a SnesKeyArguments in one pass from left to right, and
 * answers with a sentence for the user when they do not fit together. "/a" and "--" end the pass,
 * since what follows belongs to another program. Rules about combinations are checked after the
 * pass, because options may stand before or after the profile.
 */
#include "Arguments.h"

namespace zandrel::companion {

const char* const kUsage =
    "Usage: sneskey [--virtual-pads FILE] PROFILE [/a WORD...]\n"
    "       sneskey [--virtual-pads FILE] PROFILE -- COMMAND [ARG...]\n"
    "       sneskey [--virtual-pads FILE] --report-pads\n"
    "       sneskey --help | --version\n"
    "Maps game pads to keys by the profile while the profile's program runs.\n"
    "The words after /a are the program's arguments. After --, COMMAND runs\n"
    "with its arguments instead of the profile's program, and sneskey ends\n"
    "with its exit status (a Steam launch option: PROFILE -- %command%).\n"
    "--report-pads tells what the pads do, a line per change, until standard\n"
    "input ends. See sneskey(1).\n";

std::string ParseArguments(const std::vector<std::string>& words, SnesKeyArguments& out) {
    // Clears what an earlier call left, as the checks below go by which fields are empty.
    out = {};
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "/a" || word == "/A") {
            out.extra.assign(words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.end());
            break;
        }
        if (word == "--") {
            out.command.assign(words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.end());
            if (out.command.empty()) return "-- needs a command after it.";
            break;
        }
        if (word == "--help" || word == "-h") {
            out.help = true;
        } else if (word == "--report-pads") {
            out.reportPads = true;
        } else if (word == "--version") {
            out.version = true;
        } else if (word == "--virtual-pads") {
            if (i + 1 == words.size()) return "--virtual-pads needs a file.";
            // Takes the next word as it is, even one that starts with "-", and steps over it.
            out.virtualPads = words[++i];
        } else if (word.starts_with("--virtual-pads=")) {
            // 15 is the length of "--virtual-pads=", so "--virtual-pads=a.txt" gives "a.txt".
            out.virtualPads = word.substr(15);
        } else if (word.starts_with("-") && word.size() > 1) {
            return "Unknown option \"" + word + "\".";
        } else if (out.profile.empty()) {
            out.profile = word;
        } else {
            return "Only one profile, then /a before the program's arguments or -- before a "
                   "command: \"" +
                   word + "\".";
        }
    }
    if (out.reportPads && !out.profile.empty())
        return "--report-pads takes no profile: \"" + out.profile + "\".";
    if (out.reportPads && !out.command.empty()) return "--report-pads runs no command.";
    // Help, the version and the pad report are the three uses that need no profile.
    if (out.profile.empty() && !out.help && !out.version && !out.reportPads)
        return "No profile given.";
    return "";
}

}  // namespace zandrel::companion

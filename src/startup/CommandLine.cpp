/*
 * Turns the program's start arguments into words and the words into flag settings. The arguments
 * are first joined to one line and then split again, so words are bounded by blanks and tabs and
 * not by the argument they came in. A caller clears the flags first and then passes the words in
 * order, since a later switch can undo an earlier one.
 */
#include "startup/CommandLine.h"

#include "profile/Text.h"

namespace zandrel {

const char* const kUsageText =
    "Command Line Options ar as follows.\r\n"
    "\r\n"
    "USAGE: Zandrel progtorun.ini\r\n"
    "/H  :  Auto Hide SNESKey9X\r\n"
    "/M  :  Auto Minimize SNESKey9X(Doesn't work with /O).\r\n"
    "/O  :  Auto Click About in SnesKey9X(Doesn't work with /M).\r\n"
    "/K  :  Auto Minimize Zandrel on load.\r\n"
    "/A  :  Auto Activate SnesKey9X on load.\r\n"
    "/R  :  Auto Run INI file, or Auto Load SKI File.\r\n"
    "/C  :  Auto Close Zandrel after run.\r\n"
    "/G  :  Auto Return Focus to Zandrel on Open 9X.\r\n"
    "/?  :  Get this message.\r\n";

// Position 0 stays empty so that the first word has index 1: "/R  a.ini" gives "", "/R", "a.ini"
// and eight more empty strings.
std::vector<std::string> SplitCommandLine(const std::string& commandLine, int maxWords) {
    std::vector<std::string> words(1);
    bool inWord = false;
    for (char c : commandLine) {
        if (c == ' ' || c == '\t') {
            inWord = false;
            continue;
        }
        if (!inWord) {
            if (static_cast<int>(words.size()) - 1 >= maxWords) break;
            words.emplace_back();
            inWord = true;
        }
        words.back().push_back(c);
    }
    // Callers index up to 10 without a size check, so short results are padded here.
    words.resize(11);
    return words;
}

std::string JoinArguments(const std::vector<std::string>& arguments) {
    std::string line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i) line.push_back(' ');
        line += arguments[i];
    }
    return line;
}

WordKind ApplyCommandWord(const std::string& word, CommandLineFlags& flags) {
    const std::string upper = ToUpper(word);
    if (upper.empty()) return WordKind::Empty;
    if (upper == "/?" || upper == "-?") return WordKind::Usage;
    if (upper == "/H" || upper == "-H") {
        flags.AutoHide9X = true;
    } else if (upper == "/M" || upper == "-M") {
        // /M and /O exclude each other and the later one wins: "/O /M" leaves minimising on and
        // the About click off.
        flags.AutoMinimize9X = true;
        flags.AutoClickAbout9X = false;
    } else if (upper == "/O" || upper == "-O") {
        flags.AutoClickAbout9X = true;
        flags.AutoMinimize9X = false;
    } else if (upper == "/K" || upper == "-K") {
        flags.AutoMinimizeOnLoad = true;
    } else if (upper == "/A" || upper == "-/A") {
        flags.AutoActivate9X = true;
    } else if (upper == "/R") {
        flags.AutoRun = true;
    } else if (upper == "/C" || upper == "-C") {
        flags.AutoCloseAfterRun = true;
    } else if (upper == "/G" || upper == "-G") {
        flags.AutoReturnFocus = true;
    } else {
        // A word that matches no switch counts as a file name, "/X" too; the caller still has the
        // word in its own case for opening the file.
        return WordKind::ProfileName;
    }
    return WordKind::Switch;
}

bool HasCommandWords(const std::vector<std::string>& arguments) {
    for (const std::string& word : SplitCommandLine(JoinArguments(arguments)))
        if (!word.empty()) return true;
    return false;
}

}  // namespace zandrel

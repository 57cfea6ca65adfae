#pragma once
#include <string>
#include <vector>

#include "session/SharedState.h"

namespace zandrel {

// The usage text for "/?": twelve lines, each ended by CR LF.
extern const char* const kUsageText;

// Splits a command line into words at blanks and tabs (quotes mean nothing).
// Words go to positions 1, 2, ...; the walk stops when a word would exceed
// maxWords. The result always has positions 0 to 10; unused ones hold "".
std::vector<std::string> SplitCommandLine(const std::string& commandLine, int maxWords = 10);

// The command line as one text: the arguments after the program name joined
// by blanks.
std::string JoinArguments(const std::vector<std::string>& arguments);

// True when the command line holds at least one word: a start without any
// behaves exactly like one without arguments.
bool HasCommandWords(const std::vector<std::string>& arguments);

enum class WordKind { Switch, Usage, Empty, ProfileName };

// Applies one command-line word to the flags when it is a switch (compared in
// upper case) and says what kind of word it was.
WordKind ApplyCommandWord(const std::string& word, CommandLineFlags& flags);

}  // namespace zandrel

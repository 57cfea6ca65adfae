#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

// How a run or open command hands a program its arguments and folder.

// Extra commands as separate arguments: words end at blanks and tabs, and
// nothing else (quotes, ";", "$", "*") has a meaning.
std::vector<std::string> SplitWords(std::string_view text);

// The folder a started program runs in: FolderOf the program name, which must
// exist. Throws CommandError otherwise.
std::string WorkingFolderOf(std::string_view programName);

}  // namespace zandrel

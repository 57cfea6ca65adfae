/*
 * Prepares the arguments and the working folder for starting a program.
 */
#include "runner/ProgramStart.h"

#include <filesystem>

#include "profile/CommandError.h"
#include "profile/Paths.h"

namespace zandrel {

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            // Runs of blanks leave no empty words: "a  b" gives "a" and "b".
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

std::string WorkingFolderOf(std::string_view programName) {
    std::string folder = FolderOf(programName);
    std::error_code error;
    // With an error code the check returns false instead of throwing, so an unreadable path also
    // ends as a CommandError.
    if (!std::filesystem::is_directory(folder, error))
        throw CommandError("The folder \"" + folder + "\" does not exist.");
    return folder;
}

}  // namespace zandrel

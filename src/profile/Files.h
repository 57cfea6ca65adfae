#pragma once
#include <string>
#include <vector>

namespace zandrel {

// Creates or replaces a file whole: the bytes go to a temporary file in the
// same folder, which is flushed and renamed over the target. On failure the
// earlier file is left exactly as it was, no temporary file remains, and the
// reason is returned; "" on success.
std::string WriteWholeFile(const std::string& path, const std::string& bytes);

// True when a file search with this pattern ("*" and "?" allowed) finds at
// least one regular file. An empty or unusable pattern finds none.
bool FileSearchFinds(const std::string& pattern);

bool FileExists(const std::string& path);

// True for a program Linux runs itself: an executable file that is an ELF
// binary or a "#!" script.
bool IsNativeProgram(const std::string& path);

// The profile files of a folder (names ending ".ini" or ".ski" in any case),
// names only, sorted alphabetically without regard to case.
std::vector<std::string> ListProfileFiles(const std::string& folder);

}  // namespace zandrel

#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

// The user's own pad mappings, in the companions' setup folder: one SDL
// game-controller mapping line per pad, as SDL_GameControllerDB writes them:
//   03000000790000001100000010010000,USB Gamepad,a:b2,b:b1,...,platform:Linux,
// (the pad's GUID, a name, then control:input pairs). Lines starting with "#"
// and blank lines are comments. The companions read this file after every
// other mapping, so a line here wins over the shipped ones for its GUID.
inline constexpr std::string_view kPadMappingsFileName = "padmappings.txt";

struct PadMappingLine {
    std::string guid;  // 32 hexadecimal digits, lower case
    std::string text;  // the whole line, without its line end
    int lineNumber = 0;
};

// The mapping lines of the file's text. A line that is no mapping adds a
// sentence to `problems` (file name and line number) and is left out.
std::vector<PadMappingLine> ParsePadMappings(std::string_view text,
                                             std::vector<std::string>& problems);
// The mapping lines of the file in `folder`; none (and no problem) when the
// file is missing.
std::vector<PadMappingLine> ReadPadMappings(const std::string& folder,
                                            std::vector<std::string>& problems);

// Stores a mapping line in the file in `folder`: it takes the place of the
// line of the same GUID (the first, later ones of that GUID go), or is added
// at the end; other lines and comments stay as they were. A missing file is
// made with a commented head. The file is replaced whole, never left
// half-written. "" on success, else why not.
std::string StorePadMapping(const std::string& folder, std::string_view mappingLine);

// Takes the lines of that GUID out of the file in `folder`, so the pad is
// read by the other mappings again. "" on success (also when there was
// none), else why not.
std::string RemovePadMapping(const std::string& folder, std::string_view guid);

}  // namespace zandrel

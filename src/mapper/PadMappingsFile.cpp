/*
 * Reads, checks and edits the user's text file of pad mappings. ForEachLine cuts the text into
 * numbered lines, TrimLine strips the blanks around them, and FaultOf decides whether a line is a
 * mapping. Reading collects the mapping lines and reports the faulty ones, while storing and
 * removing copy the text line by line into a new string, change only the lines of one GUID, and
 * then write the whole file.
 */
#include "mapper/PadMappingsFile.h"

#include <algorithm>
#include <filesystem>

#include "mapper/CompanionSetup.h"
#include "profile/Files.h"
#include "profile/Text.h"

namespace zandrel {
namespace {

// Starts a file that is still empty or missing. Each line begins with "#", so ParsePadMappings
// skips it, the example included.
constexpr std::string_view kHead =
    R"(# Pad mappings of your own for SNESKey and SNESKey9X: one SDL game-controller
# mapping line per pad, read after every other mapping, so a line here wins.
# A line: the pad's GUID (sneskey prints it for a pad no mapping knows), a name,
# then control:input pairs, where a control is a, b, x, y (the south, east,
# west and north buttons by place), back, start, leftshoulder, rightshoulder,
# lefttrigger, righttrigger, dpup, dpdown, dpleft, dpright, and an input is a
# button bN, a hat hN.M or an axis aN, +aN or -aN of the raw pad. For example:
# 030000001f08000001e4000010010000,SFC Controller,a:b2,b:b1,x:b3,y:b0,back:b8,start:b9,leftshoulder:b4,rightshoulder:b5,dpup:-a1,dpdown:+a1,dpleft:-a0,dpright:+a0,platform:Linux,
)";

std::string_view TrimLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    return line;
}

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Why the line is no mapping line, "" when it is one.
std::string FaultOf(std::string_view line) {
    const auto comma = line.find(',');
    // Without a comma this is the whole line, so 32 bare digits pass the GUID test and fail on the
    // missing name next.
    const std::string_view guid = line.substr(0, comma);
    if (guid.size() != 32 || !std::all_of(guid.begin(), guid.end(), IsHex))
        return "does not start with a GUID of 32 hexadecimal digits and a comma";
    const auto nameEnd = comma == std::string_view::npos ? comma : line.find(',', comma + 1);
    if (nameEnd == std::string_view::npos) return "has no name followed by a comma";
    bool any = false;
    std::string_view rest = line.substr(nameEnd + 1);
    while (!rest.empty()) {
        const auto end = rest.find(',');
        const std::string_view field = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // Only doubled commas give an empty field, since a comma at the end of the line leaves
        // rest empty and ends the loop.
        if (field.empty()) continue;
        const auto colon = field.find(':');
        // Both sides of the colon need text: ":b2" and "a:" are faults, as is a field with no
        // colon.
        if (colon == std::string_view::npos || colon == 0 || colon + 1 == field.size())
            return "has \"" + std::string(field) + "\", which is not control:input";
        any = true;
    }
    return any ? "" : "maps no control";
}

template <typename Line>
void ForEachLine(std::string_view text, Line line) {
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        // The last line may lack its line end; using the size then makes start pass the end and
        // stops the loop. Text that ends in a line end gives no extra empty line.
        if (end == std::string_view::npos) end = text.size();
        line(text.substr(start, end - start), ++number);
        start = end + 1;
    }
}

}  // namespace

std::vector<PadMappingLine> ParsePadMappings(std::string_view text,
                                             std::vector<std::string>& problems) {
    std::vector<PadMappingLine> lines;
    // The number counts comments and blank lines too, so a problem names the line as a text editor
    // shows it.
    ForEachLine(text, [&](std::string_view raw, int number) {
        const std::string_view line = TrimLine(raw);
        if (line.empty() || line.front() == '#') return;
        if (const std::string fault = FaultOf(line); !fault.empty()) {
            problems.push_back(std::string(kPadMappingsFileName) + " line " +
                               std::to_string(number) + " " + fault + "; it is left out.");
            return;
        }
        lines.push_back({ToLower(line.substr(0, 32)), std::string(line), number});
    });
    return lines;
}

std::vector<PadMappingLine> ReadPadMappings(const std::string& folder,
                                            std::vector<std::string>& problems) {
    std::string text;
    if (!ReadSetupText(folder, kPadMappingsFileName, text, problems)) return {};
    return ParsePadMappings(text, problems);
}

std::string StorePadMapping(const std::string& folder, std::string_view mappingLine) {
    const std::string_view line = TrimLine(mappingLine);
    if (const std::string fault = FaultOf(line); !fault.empty())
        return "The pad mapping " + fault + ".";
    const std::string guid = ToLower(line.substr(0, 32));

    std::vector<std::string> problems;
    std::string text;
    // problems.front() needs an entry, so this counts on ReadSetupText adding one whenever it
    // returns false.
    if (!ReadSetupText(folder, kPadMappingsFileName, text, problems)) return problems.front();
    if (text.empty()) text = kHead;

    std::string stored;
    bool placed = false;
    ForEachLine(text, [&](std::string_view raw, int) {
        const std::string_view trimmed = TrimLine(raw);
        // The GUID alone decides: it must end the line or be followed by a comma, but a faulty
        // rest is replaced all the same. The size test comes first because the later ones read the
        // first 32 characters.
        const bool sameGuid = trimmed.size() >= 32 && trimmed.front() != '#' &&
                              EqualsNoCase(trimmed.substr(0, 32), guid) &&
                              (trimmed.size() == 32 || trimmed[32] == ',');
        if (sameGuid) {
            if (placed) return;
            placed = true;
            stored += std::string(line) + "\n";
            return;
        }
        // Copies raw rather than trimmed, so the blanks and any '\r' of the other lines survive.
        stored += std::string(raw) + "\n";
    });
    if (!placed) stored += std::string(line) + "\n";

    std::error_code made;
    // A folder that already exists is no error here; made is set only when it could not be
    // created.
    std::filesystem::create_directories(folder, made);
    if (made) return "Cannot create the folder \"" + folder + "\": " + made.message();
    return WriteWholeFile(folder + "/" + std::string(kPadMappingsFileName), stored);
}

std::string RemovePadMapping(const std::string& folder, std::string_view guid) {
    std::vector<std::string> problems;
    std::string text;
    if (!ReadSetupText(folder, kPadMappingsFileName, text, problems)) return problems.front();
    if (text.empty()) return "";
    std::string stored;
    bool removed = false;
    ForEachLine(text, [&](std::string_view raw, int) {
        const std::string_view trimmed = TrimLine(raw);
        if (trimmed.size() >= 32 && trimmed.front() != '#' &&
            EqualsNoCase(trimmed.substr(0, 32), guid) &&
            (trimmed.size() == 32 || trimmed[32] == ',')) {
            removed = true;
            return;
        }
        stored += std::string(raw) + "\n";
    });
    // With nothing taken out, the file is not written at all.
    if (!removed) return "";
    return WriteWholeFile(folder + "/" + std::string(kPadMappingsFileName), stored);
}

}  // namespace zandrel

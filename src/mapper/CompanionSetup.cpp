/*
 * Turns small INI-style texts into pad rules and key output options, and writes changes back to
 * disk. Reading goes from ReadSetupText, which tells a missing file from an unreadable one, into
 * ForEachEntry, which splits the text into settings and hands them to the callback of
 * ParseCircuits or ParseCompanionOptions. Faults in the text do not stop a read: they become
 * sentences in the caller's `problems` while parsing goes on. Writing goes through
 * EnsureSetupFile, which leaves an existing file alone, or StoreCircuitsRule, which edits the text
 * line by line so that the user's comments survive. No state is kept between calls, so each read
 * sees the file as it is then.
 */
#include "mapper/CompanionSetup.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "profile/Files.h"
#include "profile/PadTable.h"
#include "profile/Text.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

// StoreCircuitsRule also starts from this text, so it has to stay parseable: explanations begin
// with ";" and the keys have to match the circuitsKey values of the pad table.
constexpr std::string_view kDefaultCircuits =
    R"(; Which physical pad plays which pad of a profile, for SNESKey and SNESKey9X.
; Each pad takes one rule:
;   (empty)        the next pad not yet taken, in the order the pads are
;                  plugged in; pads already plugged in at the start go by
;                  their place on the bus, so two identical pads never swap
;   port:<place>   the pad plugged in at that place, as the companion shows
;                  it (for example port:usb-0000:00:14.0-2/input0)
;   name:<text>    the first pad whose name contains the text (any case)
[Pads]
SNESPad1=
SNESPad2=
SideWinder=
)";

constexpr std::string_view kDefaultSnesKey =
    R"(; Options of SNESKey, Zandrel's Linux companion for SNESKey profiles.
[Options]
; How keys are sent: auto (a virtual keyboard through /dev/uinput when it can
; be opened, else XTest on the X display), uinput, or xtest.
Output=auto
)";

constexpr std::string_view kDefaultSnesKey9x =
    R"(; Options of SNESKey9X, Zandrel's Linux companion for SNESKey9X profiles.
[Options]
; How keys are sent: auto (a virtual keyboard through /dev/uinput when it can
; be opened, else XTest on the X display), uinput, or xtest.
Output=auto
)";

// The result is a view into `text` and is valid only as long as that text. "\r" is cut only at the
// end, where a CRLF file leaves it: "  a b \r" gives "a b".
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Calls `entry(section, key, value, lineNumber)` for every "key=value" line;
// ";" and "#" start comment lines. Lines that are neither are reported.
void ForEachEntry(
    std::string_view fileName, std::string_view text, std::vector<std::string>& problems,
    const std::function<void(std::string_view, std::string_view, std::string_view, int)>& entry) {
    std::string section;
    int number = 0;
    std::size_t start = 0;
    // `start` may equal the size, so a last line without a newline is still handled. For "a\nb"
    // the lines start at 0 and 2, then `start` becomes 4, past the size of 3, and the loop ends.
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trim(text.substr(start, end - start));
        ++number;
        start = end + 1;
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        // Needing both brackets means at least two characters, so the size minus 2 below cannot
        // wrap. Settings before the first header get the section "", which both parsers ignore.
        if (line.front() == '[' && line.back() == ']') {
            section = Trim(line.substr(1, line.size() - 2));
            continue;
        }
        // The first "=" splits the line, so a value may itself contain "=".
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            problems.push_back(std::string(fileName) + " line " + std::to_string(number) + ": \"" +
                               std::string(line) + "\" is not a setting (name=value).");
            continue;
        }
        entry(section, Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)), number);
    }
}

bool IsPadRule(std::string_view rule) {
    if (rule.empty()) return true;
    // The text after the kind must not be empty: "port:" alone is refused, "PORT:x" is accepted.
    for (std::string_view kind : {"port:", "name:"})
        if (rule.size() > kind.size() && EqualsNoCase(rule.substr(0, kind.size()), kind))
            return true;
    return false;
}

// The rule with its kind in lower case, as PadAssignment expects it.
std::string NormalRule(std::string_view rule) {
    // Expects a rule that IsPadRule accepted. Both kinds are five characters long with their
    // colon, so the cut at 5 fits either: "Name:Pad A" becomes "name:Pad A", the rest keeping its
    // case.
    if (rule.empty()) return {};
    return ToLower(rule.substr(0, 5)) + std::string(rule.substr(5));
}

}  // namespace

bool ReadSetupText(const std::string& folder, std::string_view fileName, std::string& text,
                   std::vector<std::string>& problems) {
    const std::string path = folder + "/" + std::string(fileName);
    // `text` is not touched here, so a caller that wants "" for a missing file must pass in an
    // empty string.
    if (!FileExists(path)) return true;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // An empty file sets the fail bit on `bytes`, not on `in`, so it counts as read, with empty
    // text.
    if (in) bytes << in.rdbuf();
    if (!in || in.bad()) {
        problems.push_back("Cannot read \"" + path + "\": " + std::strerror(errno) +
                           "; using the defaults.");
        return false;
    }
    text = bytes.str();
    return true;
}

std::string CompanionSetupFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    // The test for "/" also turns down an empty variable. With HOME unset too, the folder becomes
    // "/.config/Zandrel/companions".
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home ? home : "") + "/.config";
    }
    return base + "/Zandrel/companions";
}

// Names are compared with case. The views point at constants that live as long as the program, so
// callers may keep them.
std::string_view DefaultSetupText(std::string_view fileName) {
    if (fileName == kCircuitsFileName) return kDefaultCircuits;
    if (fileName == kSnesKeySetupFileName) return kDefaultSnesKey;
    if (fileName == kSnesKey9xSetupFileName) return kDefaultSnesKey9x;
    return {};
}

CircuitsSetup ParseCircuits(std::string_view text, std::vector<std::string>& problems) {
    CircuitsSetup setup;
    ForEachEntry(
        kCircuitsFileName, text, problems,
        [&](std::string_view section, std::string_view key, std::string_view value, int line) {
            if (!EqualsNoCase(section, "Pads")) return;
            for (Pad pad : kPads) {
                if (!EqualsNoCase(key, RowOf(pad).circuitsKey)) continue;
                if (IsPadRule(value)) {
                    // When a key occurs twice, the later valid line wins.
                    setup.pads[PadIndex(pad)] = NormalRule(value);
                } else {
                    problems.push_back(
                        std::string(kCircuitsFileName) + " line " + std::to_string(line) + ": " +
                        std::string(key) + "=" + std::string(value) +
                        " is not empty, port:<place> or name:<text>; the pad takes the "
                        "next free one.");
                }
            }
        });
    return setup;
}

CompanionOptions ParseCompanionOptions(std::string_view fileName, std::string_view text,
                                       std::vector<std::string>& problems) {
    CompanionOptions options;
    ForEachEntry(
        fileName, text, problems,
        [&](std::string_view section, std::string_view key, std::string_view value, int line) {
            if (!EqualsNoCase(section, "Options") || !EqualsNoCase(key, "Output")) return;
            if (EqualsNoCase(value, "auto")) {
                // Set even though it is the default, so that a later "Output=auto" undoes an
                // earlier "Output=xtest".
                options.output = KeyOutputKind::Automatic;
            } else if (EqualsNoCase(value, "uinput")) {
                options.output = KeyOutputKind::Uinput;
            } else if (EqualsNoCase(value, "xtest")) {
                options.output = KeyOutputKind::XTest;
            } else {
                problems.push_back(std::string(fileName) + " line " + std::to_string(line) +
                                   ": Output=" + std::string(value) +
                                   " is not auto, uinput or xtest; using auto.");
            }
        });
    return options;
}

CircuitsSetup ReadCircuits(const std::string& folder, std::vector<std::string>& problems) {
    std::string text;
    if (!ReadSetupText(folder, kCircuitsFileName, text, problems)) return {};
    return ParseCircuits(text, problems);
}

CompanionOptions ReadCompanionOptions(const std::string& folder, std::string_view fileName,
                                      std::vector<std::string>& problems) {
    std::string text;
    if (!ReadSetupText(folder, fileName, text, problems)) return {};
    return ParseCompanionOptions(fileName, text, problems);
}

std::string EnsureSetupFile(const std::string& folder, std::string_view fileName,
                            std::string& error) {
    const std::string path = folder + "/" + std::string(fileName);
    // `error` is left as it was on this path, so callers should test the returned path instead.
    if (FileExists(path)) return path;
    std::error_code made;
    fs::create_directories(folder, made);
    if (made) {
        error = "Cannot create the folder \"" + folder + "\": " + made.message();
        return {};
    }
    error = WriteWholeFile(path, std::string(DefaultSetupText(fileName)));
    return error.empty() ? path : std::string();
}

}  // namespace zandrel

namespace zandrel {

// `padIndex` must be a valid index into kPads; it is not checked here. `rule` is written as given,
// and its "port:" must be in lower case for other pads to give up the same place.
std::string StoreCircuitsRule(const std::string& folder, int padIndex, std::string_view rule) {
    std::vector<std::string> problems;
    std::string text;
    // A failed read has added exactly one problem, so front() is valid. Stopping here also keeps
    // an unreadable file from being replaced by the defaults.
    if (!ReadSetupText(folder, kCircuitsFileName, text, problems)) return problems.front();
    if (text.empty()) text = std::string(kDefaultCircuits);
    const std::string_view key = RowOf(kPads[padIndex]).circuitsKey;
    const bool portRule = rule.starts_with("port:");

    std::string stored, section;
    bool placed = false, inPads = false;
    std::istringstream lines(text);
    std::string line;
    const auto placeHere = [&] {
        stored += std::string(key) + "=" + std::string(rule) + "\n";
        placed = true;
    };
    while (std::getline(lines, line)) {
        // Lines are written back with "\n" alone, so a CRLF file changes its line ends.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string_view trimmed = Trim(line);
        if (trimmed.starts_with("[") && trimmed.ends_with("]")) {
            // [Pads] ends without a line for this pad, so the rule goes in before the next header;
            // after it, it would belong to another section.
            if (inPads && !placed) placeHere();
            inPads = EqualsNoCase(trimmed, "[Pads]");
        } else if (inPads && !trimmed.empty() && trimmed.front() != ';' && trimmed.front() != '#') {
            const auto equals = trimmed.find('=');
            const std::string_view name =
                Trim(trimmed.substr(0, equals == std::string_view::npos ? trimmed.size() : equals));
            if (EqualsNoCase(name, key)) {
                // The first line of the pad is replaced and repeats are dropped, since
                // ParseCircuits would let a later one override the new rule.
                if (!placed) placeHere();
                continue;
            }
            const std::string_view value = equals == std::string_view::npos
                                               ? std::string_view()
                                               : Trim(trimmed.substr(equals + 1));
            // Storing "port:usb-1" for SNESPad2 turns "SNESPad1=port:usb-1" into "SNESPad1=".
            // "name:" rules may be shared, as two pads can match the same text.
            if (portRule && EqualsNoCase(value, rule)) {
                stored += std::string(name) + "=\n";
                continue;
            }
        }
        stored += line + "\n";
    }
    if (!placed) {
        // Not placed and not in [Pads] means the file had no such section, because leaving one
        // places the rule. If the file ends inside [Pads], the rule is simply appended.
        if (!inPads) stored += "[Pads]\n";
        placeHere();
    }
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) return "Cannot create the folder \"" + folder + "\": " + made.message();
    return WriteWholeFile(folder + "/" + std::string(kCircuitsFileName), stored);
}

}  // namespace zandrel

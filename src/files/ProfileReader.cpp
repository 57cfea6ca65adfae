#include "files/ProfileReader.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>

#include "files/LineReader.h"
#include "profile/PadTable.h"
#include "profile/Settings.h"
#include "profile/Text.h"
#include "session/Mode.h"
#include "session/Session.h"

namespace zandrel {
namespace {

// One line as the reader's tests see it: U is the blank-free line in upper
// case, V(n) the blank-free line in its own case without its first n characters.
struct Line {
    explicit Line(std::string text)
        : raw(std::move(text)), blankFree(RemoveSpaces(raw)), upper(ToUpper(blankFree)) {}
    bool Contains(std::string_view pattern) const {
        return upper.find(pattern) != std::string::npos;
    }
    std::string V(std::size_t n) const { return n >= blankFree.size() ? "" : blankFree.substr(n); }

    std::string raw;
    std::string blankFree;
    std::string upper;
};

bool IsHeader(const Line& line, std::string_view header) {
    return line.upper == header;
}

bool IsDirection(std::string_view button) {
    return button == "Up" || button == "Down" || button == "Left" || button == "Right";
}

// A shift count in plain decimal that fits 16 bits; anything else is refused
// and leaves the count as it was.
std::optional<std::int16_t> ParseShiftCount(const std::string& text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        value < -32768 || value > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

// The value of a diagonal line: "" when the line is exactly the pattern.
std::string DiagonalValue(const Line& line, std::string_view pattern) {
    return line.upper == pattern ? "" : line.V(pattern.size());
}

void ApplyPadKeyTests(Profile& profile, Pad pad, const Line& line) {
    if (line.Contains("NUMSHIFTS=")) {
        if (const auto count = ParseShiftCount(line.V(10))) profile.SetNumShifts(pad, *count);
    }
    if (line.Contains("SHIFTS=")) profile.SetShifts(pad, line.upper == "SHIFTS=" ? "" : line.V(7));

    // Each button's key is its name in upper case. The position of the first
    // "=" keeps diagonal lines from being taken as a direction.
    const auto equals = line.upper.find('=');
    for (std::string_view name : RowOf(pad).buttons) {
        const std::string pattern = ToUpper(name) + "=";
        if (!line.Contains(pattern)) continue;
        if (IsDirection(name) && equals != pattern.size() - 1) continue;
        profile.SetButton(pad, name, line.V(pattern.size()));
    }

    const auto diagonal = [&](Diagonal which, std::string_view pattern) {
        if (line.Contains(pattern)) profile.SetDiagonal(pad, which, DiagonalValue(line, pattern));
    };
    diagonal(Diagonal::UpRight, "UP&RIGHT=");
    diagonal(Diagonal::UpLeft, "UP&LEFT=");
    diagonal(Diagonal::DownRight, "DOWN&RIGHT=");
    diagonal(Diagonal::DownLeft, "DOWN&LEFT=");
}

bool IsPadHeader(const Line& line) {
    for (Pad pad : kPads)
        if (IsHeader(line, RowOf(pad).section)) return true;
    return false;
}

bool EndsSections(const Line& line) {
    return line.Contains("SKIPROGPATH=") || line.Contains("RUNBAT");
}

// Reads one pad section if the current line is its header; otherwise the
// pad's button slots are cleared. True when the section was there.
bool ReadPadSection(Profile& profile, Pad pad, LineReader& reader, Line& current) {
    if (!IsHeader(current, RowOf(pad).section)) {
        profile.ClearPad(pad);
        return false;
    }
    // A section ends at the tail or at the header of a pad after it.
    const auto endsPad = [&](const Line& line) {
        if (EndsSections(line)) return true;
        for (Pad later : kPads)
            if (PadIndex(later) > PadIndex(pad) && IsHeader(line, RowOf(later).section))
                return true;
        return false;
    };
    while (reader.HasLine() && !endsPad(current)) {
        current = Line(reader.Next());
        ApplyPadKeyTests(profile, pad, current);
    }
    return true;
}

}  // namespace

ProfileFileRead ReadProfileFile(const std::string& path, Profile& profile) {
    ProfileFileRead read;
    errno = 0;
    LineReader reader(path);
    if (!reader.IsOpen()) {
        read.reason = "The file " + path + " cannot be read: " + std::strerror(errno) + ".";
        return read;
    }
    read.opened = true;
    if (reader.Size() > kMaxProfileBytes) {
        read.reason = "The file " + path +
                      " is too large to be a profile (larger than 1 MB). It was not read.";
        return read;
    }

    for (Pad pad : kPads)
        for (int d = 0; d < 4; ++d) profile.SetDiagonal(pad, static_cast<Diagonal>(d), "");
    profile.SetXtra("");

    Line current("");
    // Configuration: everything before the first section header.
    while (!IsPadHeader(current) && reader.HasLine()) {
        current = Line(reader.Next());
        if (current.Contains("EXTRACOMMANDS=")) {
            if (current.upper == "EXTRACOMMANDS=")
                profile.SetXtra("");
            else if (current.raw.size() >= 16)
                profile.SetXtra(current.raw.substr(16));  // after "ExtraCommands = "
            else {  // too short for the usual prefix: what follows "=" and one blank
                std::string value = current.raw.substr(current.raw.find('=') + 1);
                if (!value.empty() && value.front() == ' ') value.erase(0, 1);
                profile.SetXtra(std::move(value));
            }
        }
        if (current.Contains("PROGPATH=")) profile.SetProgName(current.V(9));
    }

    for (Pad pad : kPads)
        read.padPresent[PadIndex(pad)] = ReadPadSection(profile, pad, reader, current);

    // Tail: the current line and every further one.
    bool autoProg = false, runBat = false;
    for (;;) {
        if (current.Contains("SKIPROGPATH=")) {
            profile.SetProgName(current.V(12));
            autoProg = true;
        }
        if (current.Contains("RUNBAT")) runBat = true;
        if (!reader.HasLine()) break;
        current = Line(reader.Next());
    }
    profile.autoProg = autoProg;
    profile.runBat = runBat;
    profile.changed = false;
    read.ok = true;
    return read;
}

bool LoadSettings(Session& session, const std::string& path) {
    const ProfileFileRead read = ReadProfileFile(path, session.profile);
    if (!read.ok) {
        // A file that cannot be opened is the caller's to report; one too large
        // to be a profile is told here.
        if (read.opened) session.prompts.Message(read.reason);
        return false;
    }

    // Follow the file's kind with the editor's mode.
    const std::string kind = FileKindOf(path);
    if (session.config().StoredMode() != Mode::Dos && kind == "INI") {
        session.config().StoreMode(Mode::NineX);
        ModeLoad(session);
    }
    if (session.config().StoredMode() != Mode::NineX && kind == "SKI") {
        session.config().StoreMode(Mode::Dos);
        ModeLoad(session);
    }
    session.config().Write(setting::LastLoad, session.shared.CurrentProfilePath);
    return true;
}

}  // namespace zandrel

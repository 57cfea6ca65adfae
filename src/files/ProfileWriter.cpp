#include "files/ProfileWriter.h"

#include <array>
#include <string_view>

#include "keys/Validator.h"
#include "profile/CommandError.h"
#include "profile/Files.h"
#include "profile/PadTable.h"
#include "profile/Settings.h"
#include "profile/Text.h"
#include "session/Session.h"

namespace zandrel {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// In the order of kDiagonals.
constexpr std::array<std::string_view, 4> kDiagonalKeys = {"Up&Right", "Up&Left", "Down&Right",
                                                           "Down&Left"};

// Collects the lines of a file, each ended by CR LF.
class Lines {
  public:
    void Add(std::string_view line) {
        text_.append(line);
        text_.append(kLineEnd);
    }
    void Add(std::string_view key, std::string_view value) {
        text_.append(key);
        text_.append(" = ");
        text_.append(value);
        text_.append(kLineEnd);
    }
    bool Empty() const { return text_.empty(); }
    // Moves the text out, so the object is finished with once this has been called.
    std::string Take() { return std::move(text_); }

  private:
    std::string text_;
};

// "none" in any case counts as unset, and AddPadSection then leaves the diagonal's line out;
// button lines are written whatever their slot holds.
bool DiagonalIsSet(const std::string& text) {
    return !text.empty() && !EqualsNoCase(text, "none");
}

void AddPadSection(Lines& lines, const Profile& profile, Pad pad) {
    // An empty line separates every section from what precedes it.
    if (!lines.Empty()) lines.Add("");
    lines.Add(RowOf(pad).section);
    lines.Add("NumShifts", std::to_string(profile.NumShifts(pad)));
    lines.Add("Shifts", profile.Shifts(pad));
    lines.Add("");
    const auto buttons = PadButtons(pad);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        lines.Add(buttons[i], profile.ButtonAt(pad, static_cast<int>(i)));
    for (std::size_t d = 0; d < kDiagonalKeys.size(); ++d) {
        const std::string& diagonal = profile.DiagonalOf(pad, static_cast<Diagonal>(d));
        if (DiagonalIsSet(diagonal)) lines.Add(kDiagonalKeys[d], diagonal);
    }
}

// Both writers: the gates, the "none" fill of the pads concerned, then the
// whole file at once, so a failed write leaves the earlier file as it was.
bool WriteProfile(Session& session, const std::string& path, bool enabledPadsOnly) {
    if (!ValidUnlessSwitchedOff(session)) return false;

    if (FileKindOf(path) == "INI" && RemoveSpaces(session.profile.ProgName()).empty()) {
        session.prompts.Message("You need to enter a program to run.");
        return false;
    }

    if (enabledPadsOnly)
        FillNoneOfEnabledPads(session);
    else
        for (Pad pad : kPads) session.profile.FillNone(pad);

    const std::string error = WriteWholeFile(path, ProfileFileText(session, path, enabledPadsOnly));
    if (!error.empty()) throw CommandError(error);
    return true;
}

}  // namespace

void FillNoneOfEnabledPads(Session& session) {
    for (Pad pad : kPads)
        if (session.PadEnabled(pad)) session.profile.FillNone(pad);
}

std::string ProfileFileText(const Session& session, const std::string& path, bool enabledPadsOnly) {
    const Profile& profile = session.profile;
    const std::string kind = FileKindOf(path);
    Lines lines;

    if (kind == "INI") {
        lines.Add("[CONFIG]");
        lines.Add("DrawDots = False");
        lines.Add("ProgPath", profile.ProgName());
        if (!RemoveSpaces(profile.Xtra()).empty()) lines.Add("ExtraCommands", profile.Xtra());
    }

    for (Pad pad : kPads)
        if (!enabledPadsOnly || session.PadEnabled(pad)) AddPadSection(lines, profile, pad);

    if (kind == "SKI" && profile.autoProg) {
        lines.Add("");
        lines.Add("SKIProgPath", profile.ProgName());
    }
    if (kind == "INI" && profile.runBat) {
        lines.Add("");
        lines.Add("RunBat");
    }
    return lines.Take();
}

bool SaveSet(Session& session, const std::string& path) {
    return WriteProfile(session, path, false);
}

bool WriteFile(Session& session, const std::string& path) {
    return WriteProfile(session, path, true);
}

}  // namespace zandrel

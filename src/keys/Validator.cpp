#include "keys/Validator.h"

#include <cctype>

#include "keys/KeyVocabulary.h"
#include "platform/SettingsKeys.h"
#include "profile/DosPaths.h"
#include "profile/Files.h"
#include "profile/Text.h"
#include "session/DosWorld.h"
#include "session/Session.h"

namespace zandrel {
namespace {

// A slot as the validator walks it: its button or diagonal, and the name its
// messages use.
struct CheckedSlot {
    const char* name;   // a button of PadButtons(pad), or a diagonal
    const char* label;  // lower case, as the messages name it
    bool diagonal;
};

constexpr CheckedSlot kSnesOrder[] = {{"Up", "up", false},
                                      {"Down", "down", false},
                                      {"Left", "left", false},
                                      {"Right", "right", false},
                                      {"Select", "select", false},
                                      {"Start", "start", false},
                                      {"A", "a", false},
                                      {"B", "b", false},
                                      {"X", "x", false},
                                      {"Y", "y", false},
                                      {"L", "l", false},
                                      {"R", "r", false},
                                      {"UpRight", "up&right", true},
                                      {"UpLeft", "up&left", true},
                                      {"DownRight", "down&right", true},
                                      {"DownLeft", "down&left", true}};

constexpr CheckedSlot kSideOrder[] = {{"Up", "up", false},
                                      {"Down", "down", false},
                                      {"Left", "left", false},
                                      {"Right", "right", false},
                                      {"M", "m", false},
                                      {"Start", "start", false},
                                      {"A", "a", false},
                                      {"B", "b", false},
                                      {"C", "c", false},
                                      {"X", "x", false},
                                      {"Y", "y", false},
                                      {"Z", "z", false},
                                      {"L", "l", false},
                                      {"R", "r", false},
                                      {"UpRight", "up&right", true},
                                      {"UpLeft", "up&left", true},
                                      {"DownRight", "down&right", true},
                                      {"DownLeft", "down&left", true}};

Diagonal DiagonalNamed(std::string_view name) {
    for (std::size_t i = 0; i < kDiagonals.size(); ++i)
        if (kDiagonals[i] == name) return static_cast<Diagonal>(i);
    return Diagonal::UpRight;
}

void ReportPiece(Session& session, const std::string& piece, int pad, const std::string& name) {
    session.prompts.Message(name + " on pad " + std::to_string(pad) + " is set to " +
                            ToLower(piece) + " which is not a valid key definition.");
}

// A "REPEAT(" count must end in a digit just before its first ")".
bool RepeatCountIsValid(const std::string& piece) {
    const auto close = piece.find(')');
    return close != std::string::npos && close > 0 &&
           std::isdigit(static_cast<unsigned char>(piece[close - 1]));
}

bool CheckPad(Session& session, Pad pad, std::span<const CheckedSlot> order) {
    Profile& profile = session.profile;
    profile.FillNone(pad);
    profile.FillNoneDiagonals(pad);
    for (const CheckedSlot& slot : order) {
        const std::string& text = slot.diagonal ? profile.DiagonalOf(pad, DiagonalNamed(slot.name))
                                                : profile.Button(pad, slot.name);
        std::string definition = ToUpper(RemoveSpaces(text));
        std::string name = slot.label;
        if (!MidValid(session, definition, PadNumber(pad), name)) return false;
    }
    return true;
}

bool LocationExists(const std::string& location) {
    return !location.empty() && FileSearchFinds(location);
}

// The program a DOS-mode profile names: a DOS path (resolved through the DOS
// drives) for a DOS SNESKey, a Linux path for a SNESKey that is a Linux
// program. Before SNESKey is chosen either form counts.
bool ProgramLocationExists(const Session& session, const std::string& program) {
    if (SnesKeyIsNative(session)) return LocationExists(program);
    if (IsDosPath(program)) return DosProgramExists(session, program);
    return !FileExists(session.settings.Read(keys::DosLocation)) && LocationExists(program);
}

}  // namespace

bool MinValid(Session& session, std::string& vButn, int wPad, std::string& wButn) {
    if (vButn.find("REPEAT(") != std::string::npos && !RepeatCountIsValid(vButn)) {
        ReportPiece(session, vButn, wPad, wButn);
        return false;
    }
    const auto repeat = vButn.find("REPEAT");
    if (repeat != std::string::npos) {
        const bool counted = vButn.find("REPEAT(") != std::string::npos;
        const std::string remainder =
            counted ? vButn.substr(vButn.find(')') + 1) : vButn.substr(repeat + 6);
        vButn = repeat == 0 ? remainder : vButn.substr(0, repeat) + remainder;
    }
    if (!wButn.empty())
        wButn[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(wButn[0])));
    if (IsKeyName(vButn)) return true;
    ReportPiece(session, vButn, wPad, wButn);
    return false;
}

bool MidValid(Session& session, std::string& currentString, int whichPad, std::string& whichButn) {
    const std::string& text = currentString;
    const std::size_t length = text.size();
    int count = 0;
    std::size_t start = 0;  // 0-based position of the next piece
    while (start < length) {
        const std::size_t separator = text.find_first_of(",;", start);
        if (separator == std::string::npos) {
            std::string piece = text.substr(start);
            if (!MinValid(session, piece, whichPad, whichButn)) return false;
            break;
        }
        std::string piece = text.substr(start, separator - start);
        if (!MinValid(session, piece, whichPad, whichButn)) return false;
        if (text[separator] == ';') ++count;
        if (separator + 1 == length) {
            // A separator at the very end leaves an empty piece behind it.
            std::string empty;
            if (!MinValid(session, empty, whichPad, whichButn)) return false;
            break;
        }
        start = separator + 1;
    }

    const Pad pad = whichPad == 1 ? Pad::Snes1 : whichPad == 2 ? Pad::Snes2 : Pad::Side;
    const int shifts = session.profile.NumShifts(pad);
    if (count == shifts) return true;
    const std::string head = "You have your " + whichButn + " button on pad " +
                             std::to_string(whichPad) + " set with too ";
    if (count > shifts)
        session.prompts.Message(head + "many shifts.\r\nIt has " + std::to_string(count) +
                                " and should only have " + std::to_string(shifts) + ".");
    else
        session.prompts.Message(head + "few shifts.\r\nIt has " + std::to_string(count) +
                                " and should have " + std::to_string(shifts) + ".");
    return false;
}

bool MaxValid(Session& session) {
    if (!CheckPad(session, Pad::Snes1, kSnesOrder)) return false;
    if (!CheckPad(session, Pad::Snes2, kSnesOrder)) return false;
    if (!CheckPad(session, Pad::Side, kSideOrder)) return false;

    const Mode mode = session.config().StoredMode();
    if (mode == Mode::Dos) {
        if (!ProgramLocationExists(session, session.profile.ProgName())) {
            session.prompts.Message("You're program location is invalid");
            return false;
        }
        if (!LocationExists(session.settings.Read(keys::DosLocation))) {
            session.prompts.Message(
                "You Must enter a valid SNESKey.EXE Location\r\n"
                "   Please click Settings then Program Locations.");
            return false;
        }
    }
    if (mode == Mode::NineX && !LocationExists(session.settings.Read(keys::WindowsLocation))) {
        session.prompts.Message(
            "You Must enter a valid SNESKey9X.EXE Location\r\n"
            "      Please click Settings then Program Locations.");
        return false;
    }
    return true;
}

bool ValidUnlessSwitchedOff(Session& session) {
    return !session.config().Yes(setting::Validate) || MaxValid(session);
}

void ValidateCommand(Session& session) {
    if (MaxValid(session)) session.prompts.Message("You're settings are all valid!");
}

}  // namespace zandrel

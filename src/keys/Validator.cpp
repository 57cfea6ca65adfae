/*
 * Turns the faults found in pieces, definitions and pads into message boxes and a true or false
 * result; an empty fault text means there is no fault. MaxValid is the full check, and both the
 * Validate command and the gate for saves and runs rest on it. Checking is not read-only: MaxValid
 * fills blank slots in the session's profile as it goes.
 */
#include "keys/Validator.h"

#include "dos/DosPaths.h"
#include "dos/DosWorld.h"
#include "keys/DefinitionGrammar.h"
#include "profile/Files.h"
#include "profile/PadTable.h"
#include "profile/Settings.h"
#include "profile/Text.h"
#include "session/Session.h"

namespace zandrel {
namespace {

void Report(Session& session, const std::string& fault) {
    if (!fault.empty()) session.prompts.Message(fault);
}

// The blanks are filled before the pad is judged, and they stay filled even when a fault is then
// found.
bool CheckPad(Session& session, Pad pad) {
    Profile& profile = session.profile;
    profile.FillNone(pad);
    profile.FillNoneDiagonals(pad);
    const std::string fault = PadFault(profile, pad);
    Report(session, fault);
    return fault.empty();
}

bool LocationExists(const std::string& location) {
    return !location.empty() && FileSearchFinds(location);
}

// The program a DOS-mode profile names: a DOS path, resolved through the DOS
// drives (a DOS SNESKey reaches only those, and a Linux one runs a DOS path
// in DOSBox through the same drives), or, for a SNESKey that is a Linux
// program, a Linux path. Before SNESKey is chosen either form counts.
bool ProgramLocationExists(const Session& session, const std::string& program) {
    if (IsDosPath(program)) return DosProgramExists(session, program);
    if (SnesKeyIsNative(session)) return LocationExists(program);
    // Reached only with a path that is not a DOS path and a SNESKey that is not native. If the
    // SNESKey file exists, it is a DOS one and the path is refused.
    return !FileExists(session.config().Text(setting::DosLocation)) && LocationExists(program);
}

}  // namespace

bool MinValid(Session& session, std::string& vButn, int wPad, std::string& wButn) {
    const std::string fault = PieceFault(vButn, wPad, wButn);
    Report(session, fault);
    return fault.empty();
}

bool MidValid(Session& session, std::string& currentString, int whichPad, std::string& whichButn) {
    const Pad pad = PadNumbered(whichPad);
    const std::string fault =
        DefinitionFault(currentString, whichPad, whichButn, session.profile.NumShifts(pad));
    Report(session, fault);
    return fault.empty();
}

bool MaxValid(Session& session) {
    // A fault on one pad returns at once, so later pads keep their blanks and no location is
    // looked at.
    for (Pad pad : kPads)
        if (!CheckPad(session, pad)) return false;

    const Mode mode = session.config().StoredMode();
    if (mode == Mode::Dos) {
        // The program is checked before SNESKey itself, so when both locations are wrong only this
        // message appears.
        if (!ProgramLocationExists(session, session.profile.ProgName())) {
            session.prompts.Message("You're program location is invalid");
            return false;
        }
        if (!LocationExists(session.config().Text(setting::DosLocation))) {
            session.prompts.Message(
                "You Must enter a valid SNESKey.EXE Location\r\n"
                "   Please click Settings then Program Locations.");
            return false;
        }
    }
    if (mode == Mode::NineX && !LocationExists(session.config().Text(setting::WindowsLocation))) {
        session.prompts.Message(
            "You Must enter a valid SNESKey9X.EXE Location\r\n"
            "      Please click Settings then Program Locations.");
        return false;
    }
    // A mode other than Dos and NineX gets here with only its pads checked.
    return true;
}

bool ValidUnlessSwitchedOff(Session& session) {
    // With the setting off MaxValid is not called at all, so blank slots are not filled either.
    return !session.config().Yes(setting::Validate) || MaxValid(session);
}

void ValidateCommand(Session& session) {
    if (MaxValid(session)) session.prompts.Message("You're settings are all valid!");
}

}  // namespace zandrel

/*
 * Serves the shift-keys dialogs of all pads with one set of rules, taking captions, form names and
 * permitted keys from the pad's row in the pad table. Opening reads the number and list from the
 * profile. Confirming checks the keys first, then compares their count with the number, and writes
 * to the profile only after every check has passed.
 */
#include "editorlogic/ShiftKeys.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "keys/DefinitionGrammar.h"
#include "profile/PadTable.h"
#include "profile/Text.h"
#include "session/Session.h"

namespace zandrel {

std::string_view ShiftsCaption(Pad pad) {
    return RowOf(pad).shiftsCaption;
}

std::string_view ShiftsFormName(Pad pad) {
    return RowOf(pad).shiftsFormName;
}

std::span<const std::string_view> ValidShiftKeys(Pad pad) {
    return RowOf(pad).shiftKeys;
}

std::string ShiftsNumberText(const Session& session, Pad pad) {
    return std::to_string(session.profile.NumShifts(pad));
}

const std::string& ShiftsListText(const Session& session, Pad pad) {
    return session.profile.Shifts(pad);
}

bool ShiftsOk(Session& session, Pad pad, std::string_view numberText, std::string_view listText) {
    const auto valid = ValidShiftKeys(pad);
    // Only this normalised copy is checked. The caller's text is left as it is, because that is
    // what gets stored at the end.
    const std::vector<std::string> items = ShiftItems(ToUpper(RemoveSpaces(listText)));
    for (const std::string& item : items) {
        if (std::find(valid.begin(), valid.end(), item) == valid.end()) {
            session.prompts.Message(InvalidShiftKeyMessage(item));
            return false;
        }
    }

    // The number stays a double until the checks are done, so a fraction can never match a count:
    // with "2.5", two keys are too few and three are too many.
    const double value = LeadingNumber(numberText);
    const double count = static_cast<double>(items.size());
    const std::string shown = PlainDecimal(value);
    const std::string counted = std::to_string(items.size());
    if (count > value) {
        session.prompts.Message("You have too many shifts setup, you should only have " + shown +
                                " and have " + counted + ".");
        return false;
    }
    if (count < value) {
        session.prompts.Message("You have too few shifts setup, you should have " + shown +
                                " and you only have " + counted + ".");
        return false;
    }

    // Repeated keys pass the check, so a list can name more shift keys than
    // the 16-bit number holds: such a count is refused rather than wrapped.
    if (count > INT16_MAX) {
        session.prompts.Message("You have too many shifts setup, you should only have " +
                                std::to_string(INT16_MAX) + " and have " + counted + ".");
        return false;
    }
    // The value equals the count by now, so it is whole and between 0 and 32767, and the cast
    // loses nothing.
    const auto number = static_cast<std::int16_t>(value);
    Profile& profile = session.profile;
    // The comparison has to come before the two setters, which overwrite the old values. It uses
    // the raw text, so a change of letter case or spacing alone also marks the profile changed.
    if (number != profile.NumShifts(pad) || listText != profile.Shifts(pad)) profile.changed = true;
    profile.SetNumShifts(pad, number);
    profile.SetShifts(pad, std::string(listText));
    return true;
}

}  // namespace zandrel

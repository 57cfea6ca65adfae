#include "editorlogic/ShiftKeys.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "profile/PadTable.h"
#include "profile/Text.h"
#include "session/Session.h"

namespace zandrel {
namespace {

// The items between ";" separators, left to right: an empty list has none; a
// leading, a doubled and a trailing ";" each leave an empty item.
std::vector<std::string> ShiftItems(const std::string& list) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start < list.size()) {
        const std::size_t separator = list.find(';', start);
        if (separator == std::string::npos) {
            items.push_back(list.substr(start));
            break;
        }
        items.push_back(list.substr(start, separator - start));
        if (separator + 1 == list.size()) items.emplace_back();
        start = separator + 1;
    }
    return items;
}

// "select" and "SELECT" both show as "Select".
std::string Capitalised(const std::string& item) {
    std::string shown = ToLower(item);
    if (!shown.empty()) shown[0] = ToUpper(shown.substr(0, 1))[0];
    return shown;
}

}  // namespace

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
    const std::vector<std::string> items = ShiftItems(ToUpper(RemoveSpaces(listText)));
    for (const std::string& item : items) {
        if (std::find(valid.begin(), valid.end(), item) == valid.end()) {
            session.prompts.Message(Capitalised(item) + " is not a valid shift key.");
            return false;
        }
    }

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
    const auto number = static_cast<std::int16_t>(value);
    Profile& profile = session.profile;
    if (number != profile.NumShifts(pad) || listText != profile.Shifts(pad)) profile.changed = true;
    profile.SetNumShifts(pad, number);
    profile.SetShifts(pad, std::string(listText));
    return true;
}

}  // namespace zandrel

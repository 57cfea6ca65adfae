/*
 * Turns the slot texts of one profile pad into evdev key codes. DefinitionsOf reads the buttons
 * and diagonals through StrokesOf, then works out which buttons are shift buttons and where the
 * four directions lie. The vectors it fills run parallel to PadButtons(pad), so an index into one
 * fits the others.
 */
#include "mapper/PadDefinitions.h"

#include <linux/input-event-codes.h>

#include <algorithm>

#include "keys/DefinitionGrammar.h"
#include "keys/KeyVocabulary.h"
#include "profile/Text.h"

namespace zandrel {
namespace {

constexpr std::array<std::string_view, 4> kDirections = {"Up", "Down", "Left", "Right"};

int ButtonIndex(Pad pad, std::string_view upperName) {
    const auto buttons = PadButtons(pad);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (EqualsNoCase(buttons[i], upperName)) return static_cast<int>(i);
    return -1;
}

}  // namespace

int RepeatHundredths(std::string_view countDigits) {
    while (!countDigits.empty() && countDigits.front() == '0') countDigits.remove_prefix(1);
    // With the leading zeros gone, five digits mean at least 10000, past the slowest period, and
    // stopping here keeps the sum below from overflowing. Shorter counts are clamped: "0012" gives
    // 12, "2" gives 4, and no digits at all give 0 and so 4.
    if (countDigits.size() > 4) return kSlowestRepeat;
    int count = 0;
    for (char digit : countDigits) count = count * 10 + (digit - '0');
    return std::clamp(count, kFastestRepeat, kSlowestRepeat);
}

std::string ShiftPart(std::string_view text, std::size_t shift) {
    std::size_t start = 0;
    for (std::size_t part = 0; part < shift; ++part) {
        // For "A;B;C" and shift 1, start moves to 2 and the part runs to the separator at 3,
        // giving "B"; shift 3 finds no third separator and gives "".
        const auto separator = text.find(';', start);
        if (separator == std::string_view::npos) return {};
        start = separator + 1;
    }
    const auto end = text.find(';', start);
    return std::string(text.substr(start, end == std::string_view::npos ? end : end - start));
}

Strokes StrokesOf(std::string_view slotText) {
    Strokes strokes;
    for (const auto& pieces : SplitDefinition(DefinitionOf(slotText))) {
        // The part is added before its pieces are read, and stays when none of them is a key, so
        // that strokes[k] keeps meaning shift state k.
        StrokePart& part = strokes.emplace_back();
        for (const std::string& piece : pieces) {
            const auto split = SplitRepeat(piece);
            if (!split) continue;
            const KeyInfo* key = FindKey(split->key);
            if (key == nullptr || key->evdevCode == 0) continue;
            Stroke stroke;
            if (key->needsShift) stroke.codes.push_back(KEY_LEFTSHIFT);
            stroke.codes.push_back(key->evdevCode);
            if (split->repeat)
                stroke.repeatHundredths = split->countDigits.empty()
                                              ? kPlainRepeat
                                              : RepeatHundredths(split->countDigits);
            part.push_back(std::move(stroke));
        }
    }
    return strokes;
}

std::vector<std::string> CountedShiftItems(const Profile& profile, Pad pad) {
    std::vector<std::string> items = ShiftItems(ToUpper(RemoveSpaces(profile.Shifts(pad))));
    const auto counted = static_cast<std::size_t>(std::max<int>(0, profile.NumShifts(pad)));
    if (items.size() > counted) items.resize(counted);
    return items;
}

PadDefinitions DefinitionsOf(const Profile& profile, Pad pad) {
    PadDefinitions definitions;
    const auto buttons = PadButtons(pad);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        definitions.buttons.push_back(StrokesOf(profile.ButtonAt(pad, static_cast<int>(i))));
    for (std::size_t d = 0; d < kDiagonals.size(); ++d) {
        definitions.diagonals[d] = StrokesOf(profile.DiagonalOf(pad, static_cast<Diagonal>(d)));
    }
    definitions.shiftNumber.assign(buttons.size(), -1);
    const auto items = CountedShiftItems(profile, pad);
    for (std::size_t k = 0; k < items.size(); ++k) {
        // k also counts items that name no button of the pad, so an unknown name still uses up its
        // number.
        const int button = ButtonIndex(pad, items[k]);
        // A button listed twice shifts to its first place.
        if (button >= 0 && definitions.shiftNumber[button] < 0)
            definitions.shiftNumber[button] = static_cast<int>(k);
    }
    for (std::size_t d = 0; d < kDirections.size(); ++d)
        definitions.directions[d] = ButtonIndex(pad, kDirections[d]);
    return definitions;
}

}  // namespace zandrel

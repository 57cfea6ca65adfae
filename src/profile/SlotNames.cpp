/*
 * Translates between slot names and a pad with an index, taking suffixes and button lists from the
 * pad table. FindSlot undoes SlotNameOf by trying each pad's suffix in turn.
 */
#include "profile/SlotNames.h"

#include "profile/PadTable.h"

namespace zandrel {
std::string_view PadSuffix(Pad pad) {
    return RowOf(pad).suffix;
}

std::span<const std::string_view> PadButtons(Pad pad) {
    return RowOf(pad).buttons;
}

std::string SlotNameOf(Pad pad, std::string_view name) {
    return std::string(name) + std::string(PadSuffix(pad));
}

// For "A2", pad 1 is passed over because of the digit; pad 2 strips its suffix and finds "A" at
// index 0.
std::optional<SlotRef> FindSlot(std::string_view slotName) {
    for (Pad pad : kPads) {
        const auto suffix = PadSuffix(pad);
        // The name must be longer than the suffix, so that name is not empty when back() reads it.
        if (slotName.size() <= suffix.size() || !slotName.ends_with(suffix)) continue;
        const auto name = slotName.substr(0, slotName.size() - suffix.size());
        // A pad-1 name must not end in a digit that belongs to another pad.
        if (suffix.empty() && (name.back() == '2' || name.back() == '3')) continue;
        const auto buttons = PadButtons(pad);
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] == name) return SlotRef{false, pad, static_cast<int>(i)};
        for (std::size_t i = 0; i < kDiagonals.size(); ++i)
            if (kDiagonals[i] == name) return SlotRef{true, pad, static_cast<int>(i)};
    }
    return std::nullopt;
}

}  // namespace zandrel

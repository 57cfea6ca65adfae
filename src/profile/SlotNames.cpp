#include "profile/SlotNames.h"

namespace zandrel {
namespace {

constexpr std::array<std::string_view, 12> kSnesButtons = {
    "A", "B", "X", "Y", "Select", "Start", "L", "R", "Up", "Down", "Left", "Right"};
constexpr std::array<std::string_view, 14> kSideButtons = {
    "A", "B", "C", "X", "Y", "Z", "M", "Start", "L", "R", "Up", "Down", "Left", "Right"};

}  // namespace

std::string_view PadSuffix(Pad pad) {
    switch (pad) {
        case Pad::Snes1:
            return "";
        case Pad::Snes2:
            return "2";
        case Pad::Side:
            return "3";
    }
    return "";
}

std::span<const std::string_view> PadButtons(Pad pad) {
    if (pad == Pad::Side) return kSideButtons;
    return kSnesButtons;
}

std::string SlotNameOf(Pad pad, std::string_view name) {
    return std::string(name) + std::string(PadSuffix(pad));
}

std::optional<SlotRef> FindSlot(std::string_view slotName) {
    for (Pad pad : kPads) {
        const auto suffix = PadSuffix(pad);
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

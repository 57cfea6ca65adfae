#pragma once
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zandrel {

// The three controllers of a profile.
enum class Pad { Snes1 = 0, Snes2 = 1, Side = 2 };
inline constexpr std::array<Pad, 3> kPads = {Pad::Snes1, Pad::Snes2, Pad::Side};

inline int PadIndex(Pad pad) {
    return static_cast<int>(pad);
}
// 1, 2 or 3, as the validator's messages number the pads.
inline int PadNumber(Pad pad) {
    return PadIndex(pad) + 1;
}

// "" for SNES Pad 1, "2" for SNES Pad 2, "3" for the SideWinder.
std::string_view PadSuffix(Pad pad);

// The pad's buttons in file order: twelve for an SNES pad, fourteen for the
// SideWinder.
std::span<const std::string_view> PadButtons(Pad pad);

// Diagonal names in file order; DiagonalIndex follows this order.
inline constexpr std::array<std::string_view, 4> kDiagonals = {"UpRight", "UpLeft", "DownRight",
                                                               "DownLeft"};
enum class Diagonal { UpRight = 0, UpLeft = 1, DownRight = 2, DownLeft = 3 };

// A button or diagonal name plus the pad's suffix ("A", "Select2", "M3").
std::string SlotNameOf(Pad pad, std::string_view name);

struct SlotRef {
    bool diagonal = false;
    Pad pad = Pad::Snes1;
    int index = 0;  // into PadButtons(pad) or kDiagonals
};

// Looks a SlotName up exactly, letter case included: "A2" is a slot, "a2" none.
std::optional<SlotRef> FindSlot(std::string_view slotName);

}  // namespace zandrel

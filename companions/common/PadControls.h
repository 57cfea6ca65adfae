#pragma once
#include <bitset>
#include <optional>
#include <string_view>

#include "profile/SlotNames.h"

namespace zandrel::companion {

// The controls of a physical pad by their place on a modern pad, whatever the
// device calls them. A profile pad's buttons are laid on these by position:
//   SNES pad:   B = South, A = East, Y = West, X = North, L and R = the
//               shoulders, Select = Back, Start = Start.
//   SideWinder: A = South, B = East, C = right shoulder, X = West, Y = North,
//               Z = left shoulder, L and R = the triggers, M = Back,
//               Start = Start.
// The d-pad's four directions are Up, Down, Left and Right on both.
enum class Control {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    LeftTrigger,
    RightTrigger,
    Back,
    Start,
    Up,
    Down,
    Left,
    Right,
    Count
};
inline constexpr int kControlCount = static_cast<int>(Control::Count);
using ControlState = std::bitset<kControlCount>;

// The profile pad's button (index into PadButtons(pad)) on this control;
// nothing when the pad has none there.
std::optional<int> ButtonOfControl(Pad pad, Control control);
// The control that carries the pad's button of that name (exact case).
std::optional<Control> ControlOfButton(Pad pad, std::string_view button);

// A pad SDL has no game-controller mapping for is read as a plain joystick:
// its buttons 0, 1, 2 ... are these controls in this order, its first hat
// and its first two axes are the d-pad.
inline constexpr Control kRawButtonOrder[] = {
    Control::South,        Control::East,          Control::West, Control::North,
    Control::LeftShoulder, Control::RightShoulder, Control::Back, Control::Start,
    Control::LeftTrigger,  Control::RightTrigger};

}  // namespace zandrel::companion

#pragma once
#include <array>
#include <bitset>
#include <optional>
#include <string_view>

#include "profile/SlotNames.h"

namespace zandrel::companion {

// The controls of a physical pad by their place on a modern pad, whatever the
// device calls them. The rows below lay a profile pad's buttons on them by
// position.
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

// One row per control: how each way of reading a pad names it and which
// profile button it plays. Read by the pad input, the virtual pads and
// anything that shows a pad's controls.
struct ControlRow {
    Control control;
    // Its name in an SDL game-controller mapping ("a" is the south button,
    // whatever the pad prints on it); also SDL's name of the button or axis.
    std::string_view sdlName;
    // Its button index on a pad no mapping knows (-1: none there): the usual
    // order of USB SNES replicas, X=0 A=1 B=2 Y=3 L=4 R=5 Select=8 Start=9,
    // with 6 and 7 as the triggers.
    int rawIndex;
    std::string_view snesButton;        // "" when an SNES pad has none there
    std::string_view sideWinderButton;  // "" when the SideWinder has none there
};

inline constexpr std::array<ControlRow, kControlCount> kControlRows = {{
    {Control::South, "a", 2, "B", "A"},
    {Control::East, "b", 1, "A", "B"},
    {Control::West, "x", 3, "Y", "X"},
    {Control::North, "y", 0, "X", "Y"},
    {Control::LeftShoulder, "leftshoulder", 4, "L", "Z"},
    {Control::RightShoulder, "rightshoulder", 5, "R", "C"},
    {Control::LeftTrigger, "lefttrigger", 6, "", "L"},
    {Control::RightTrigger, "righttrigger", 7, "", "R"},
    {Control::Back, "back", 8, "Select", "M"},
    {Control::Start, "start", 9, "Start", "Start"},
    {Control::Up, "dpup", -1, "Up", "Up"},
    {Control::Down, "dpdown", -1, "Down", "Down"},
    {Control::Left, "dpleft", -1, "Left", "Left"},
    {Control::Right, "dpright", -1, "Right", "Right"},
}};

inline constexpr const ControlRow& ControlRowOf(Control control) {
    return kControlRows[static_cast<int>(control)];
}
// The profile button the control plays on that pad ("" for none).
inline constexpr std::string_view ButtonNameOf(Pad pad, const ControlRow& row) {
    return pad == Pad::Side ? row.sideWinderButton : row.snesButton;
}

// The number of raw buttons a pad no mapping knows is read with.
inline constexpr int kRawButtonCount = 10;
// The control on raw button `index` of such a pad, if any.
std::optional<Control> ControlOfRawButton(int index);
// The control on SDL's game-controller button or axis of that name.
std::optional<Control> ControlOfSdlName(std::string_view name);

// The profile pad's button (index into PadButtons(pad)) on this control;
// nothing when the pad has none there.
std::optional<int> ButtonOfControl(Pad pad, Control control);
// The control that carries the pad's button of that name (exact case).
std::optional<Control> ControlOfButton(Pad pad, std::string_view button);

}  // namespace zandrel::companion

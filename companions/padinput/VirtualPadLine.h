#pragma once
#include <string>
#include <string_view>

namespace zandrel::companion {

// How a virtual pad sends its d-pad: as four buttons of a game controller,
// or as the hat or the first two axes of a joystick SDL has no mapping for
// (whose buttons then follow the controls' raw indices, PadControls.h).
enum class VirtualDpad { Buttons, Hat, Axes };

inline constexpr int kMaxVirtualPads = 8;

// One line of a virtual pad feed:
//   pad1 A down / pad1 A up   a button by the name of profile pad 1's button
//                             (pad3 names the SideWinder's; pad4..pad8 the
//                             SNES pad's); any letter case
//   pad2 upright / pad2 center
//                             the d-pad: up, down, left, right, upright,
//                             upleft, downright, downleft or center
//   plug pad3 [buttons|hat|axes] / unplug pad2
//   # a comment, or a blank line
// A line about a pad that is not plugged in plugs it first (as "buttons").
struct VirtualPadCommand {
    enum class Kind { Nothing, Plug, Unplug, Button, Dpad } kind = Kind::Nothing;
    int pad = 0;         // 0 for pad1
    std::string button;  // Button: the name as the profile spells it
    bool down = false;   // Button
    bool up = false, downDir = false, left = false, right = false;  // Dpad
    VirtualDpad style = VirtualDpad::Buttons;                       // Plug
};

// False with `error` set to why the line means nothing.
bool ParseVirtualPadLine(std::string_view line, VirtualPadCommand& command, std::string& error);

}  // namespace zandrel::companion

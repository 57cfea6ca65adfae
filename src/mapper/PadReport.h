#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

// What `sneskey --report-pads` writes on its standard output, one event a
// line, for Zandrel's live pad picture and Pad Setup:
//   ready                                   the pads present at the start are told
//   plug 3 <guid> known <place> <name>      a pad came (or "unknown": no mapping knows it)
//   rest 3 0 0 -32768                       where its axes rest, by axis index (after plug)
//   unplug 3                                it went
//   assign 3 -1 5                           the devices playing SNES Pad 1, SNES Pad 2 and
//                                           the SideWinder (-1: none), after every change
//   held 1 Up Right                         the buttons now held on profile pad 1, 2 or 3
//   raw 3 button 2 1                        a raw input of device 3, numbered as SDL mapping
//   raw 3 hat 0 9                           lines number them: button index and 1/0, hat index
//   raw 3 axis 1 -32768                     and its SDL_HAT bits, axis index and value
//   problem <text>                          a setup file could not be used
// A place keeps no blank: "%20" stands for one and "%25" for "%".
struct RawInput {
    enum class Kind { Button, Hat, Axis };
    Kind kind = Kind::Button;
    int index = 0;
    int value = 0;
    bool operator==(const RawInput&) const = default;
};

struct PadReportEvent {
    enum class Kind { Ready, Plug, Rest, Unplug, Assign, Held, Raw, Problem };
    Kind kind = Kind::Ready;
    int device = -1;  // Plug, Unplug, Raw
    // Plug
    std::string guid;
    bool known = true;
    std::string place;
    std::string name;
    std::array<int, 3> assigned{-1, -1, -1};  // Assign, by PadIndex
    int pad = 0;                              // Held: PadIndex
    std::vector<std::string> buttons;         // Held
    RawInput raw;                             // Raw
    std::vector<int> rests;                   // Rest: each axis's value at rest
    std::string text;                         // Problem
    bool operator==(const PadReportEvent&) const = default;
};

std::string FormatPadReport(const PadReportEvent& event);
// Nothing for a line that is none of the above (a newer reporter's lines
// are skipped).
std::optional<PadReportEvent> ParsePadReport(std::string_view line);

// An axis counts as pushed towards one end beyond half of its travel, as the
// companions read a stick as a d-pad.
inline constexpr int kAxisHalfThreshold = 16384;

}  // namespace zandrel

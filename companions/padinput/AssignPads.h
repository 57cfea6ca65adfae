#pragma once
#include <array>
#include <string>
#include <vector>

namespace zandrel::companion {

// Which physical pad plays which profile pad, from the companion's
// "circuits.ini". An empty rule takes the next pad not yet taken, in the
// order the pads are plugged into the machine (their place on the bus, so
// identical pads never swap); "port:<place>" takes the pad plugged in there
// and "name:<text>" the first pad whose name contains the text.
struct PadAssignment {
    std::array<std::string, 3> rules;  // by PadIndex
};

// A connected pad as the assignment sees it.
struct PadDevice {
    int id = 0;
    std::string name;
    std::string place;
    bool known = true;  // a mapping says which of its buttons is which
    std::string guid;   // as mapping lines name it
};

// Which device plays each profile pad (-1: none), and where each profile
// pad's last device was plugged in, so that a pad plugged in there again gets
// its part back.
struct AssignmentState {
    std::array<int, 3> device{-1, -1, -1};
    std::array<std::string, 3> lastPlace;
};

// Brings the assignment up to date with the devices now connected, listed in
// the order they were plugged in. A profile pad keeps a device that is still
// there. A free profile pad with a "port:" or "name:" rule takes the first
// free device the rule matches; then each free profile pad with an empty rule
// takes the free device plugged in at its last place, else the first free
// device.
void AssignPads(const PadAssignment& rules, const std::vector<PadDevice>& devices,
                AssignmentState& state);

// True when the rule ("port:<place>" or "name:<text>") names this device.
bool RuleMatches(const std::string& rule, const PadDevice& device);

}  // namespace zandrel::companion

/*
 * Checks how AssignPads shares out plugged-in pads, by device id, among three profile pads, where
 * -1 marks a profile pad without a device. The AssignmentState goes from one call to the next and
 * remembers who had what, so repeated calls on one state play out plugging and unplugging in
 * order. RuleMatches, which decides whether a port or name rule fits a device, is tested on its
 * own at the end.
 */
#include <gtest/gtest.h>

#include "padinput/AssignPads.h"

namespace zandrel::companion {
namespace {

PadDevice Device(int id, std::string name, std::string place) {
    PadDevice device;
    device.id = id;
    device.name = std::move(name);
    device.place = std::move(place);
    return device;
}

// The twins share a name and differ only in place, so only the port can tell them apart.
const PadDevice kPadAtPort1 = Device(1, "USB Gamepad", "usb-0000:00:14.0-1/input0");
const PadDevice kTwinAtPort2 = Device(2, "USB Gamepad", "usb-0000:00:14.0-2/input0");
const PadDevice kSideWinder =
    Device(3, "Microsoft SideWinder Game Pad USB", "usb-0000:00:14.0-3/input0");

using Devices = std::vector<PadDevice>;
using Ids = std::array<int, 3>;

TEST(AssignPads, WithoutRulesPadsTakeTheProfilePadsInPlugOrder) {
    AssignmentState state;
    AssignPads({}, Devices{kTwinAtPort2, kPadAtPort1}, state);
    EXPECT_EQ(state.device, (Ids{2, 1, -1}));
    AssignPads({}, Devices{kTwinAtPort2, kPadAtPort1, kSideWinder}, state);
    EXPECT_EQ(state.device, (Ids{2, 1, 3}));
}

TEST(AssignPads, AnUnpluggedPadGetsItsPartBackWhereItWasPlugged) {
    AssignmentState state;
    AssignPads({}, Devices{kPadAtPort1, kTwinAtPort2}, state);
    AssignPads({}, Devices{kTwinAtPort2}, state);
    EXPECT_EQ(state.device, (Ids{-1, 2, -1}));
    // The same model in the same port comes back as a new device: it is SNES
    // Pad 1 again, and the pad still plugged in keeps SNES Pad 2.
    const PadDevice back = Device(7, kPadAtPort1.name, kPadAtPort1.place);
    // Device 7 comes last in the list yet gets the first place back; the SideWinder, listed before
    // it, gets the third.
    AssignPads({}, Devices{kTwinAtPort2, kSideWinder, back}, state);
    EXPECT_EQ(state.device, (Ids{7, 2, 3}));
}

TEST(AssignPads, RulesPickByPortOrNameBeforeTheEmptyOnesTakeTheRest) {
    PadAssignment rules;
    rules.rules = {"", "port:usb-0000:00:14.0-1", "name:sidewinder"};
    AssignmentState state;
    // The port rule takes device 1 and the name rule device 3, so the empty first rule is left
    // with device 2.
    AssignPads(rules, Devices{kSideWinder, kPadAtPort1, kTwinAtPort2}, state);
    EXPECT_EQ(state.device, (Ids{2, 1, 3}));

    // A rule that matches nothing leaves its pad free; the others still map.
    rules.rules = {"name:8BitDo", "", ""};
    // A fresh state, so that the assignment above cannot sway this one.
    AssignmentState other;
    AssignPads(rules, Devices{kPadAtPort1, kTwinAtPort2}, other);
    EXPECT_EQ(other.device, (Ids{-1, 1, 2}));
}

TEST(AssignPads, RuleMatching) {
    EXPECT_TRUE(RuleMatches("port:usb-0000:00:14.0-2/input0", kTwinAtPort2));
    EXPECT_TRUE(RuleMatches("port:usb-0000:00:14.0-2", kTwinAtPort2));
    // A port rule has to end where a part of the path ends: a bare text prefix does not match.
    EXPECT_FALSE(RuleMatches("port:usb-0000:00:14.0-", kTwinAtPort2));
    EXPECT_FALSE(RuleMatches("port:usb-0000:00:14.0-2/input0/x", kTwinAtPort2));
    EXPECT_TRUE(RuleMatches("name:SIDEWINDER game", kSideWinder));
    EXPECT_FALSE(RuleMatches("name:8BitDo", kSideWinder));
    EXPECT_FALSE(RuleMatches("", kSideWinder));
}

}  // namespace
}  // namespace zandrel::companion

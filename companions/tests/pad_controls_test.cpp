// The control rows lay each profile button on one place of a pad, as the
// manuals say: SNES B south, A east, Y west, X north; SideWinder A south,
// B east, X west, Y north, Z and C the shoulders, L and R the triggers.
#include <gtest/gtest.h>

#include "padinput/PadControls.h"

namespace zandrel::companion {
namespace {

TEST(PadControls, EveryButtonHasOnePlace) {
    const struct {
        Pad pad;
        std::vector<std::pair<std::string_view, Control>> places;
    } cases[] = {
        {Pad::Snes1,
         {{"B", Control::South},
          {"A", Control::East},
          {"Y", Control::West},
          {"X", Control::North},
          {"L", Control::LeftShoulder},
          {"R", Control::RightShoulder},
          {"Select", Control::Back},
          {"Start", Control::Start}}},
        {Pad::Side,
         {{"A", Control::South},
          {"B", Control::East},
          {"X", Control::West},
          {"Y", Control::North},
          {"Z", Control::LeftShoulder},
          {"C", Control::RightShoulder},
          {"L", Control::LeftTrigger},
          {"R", Control::RightTrigger},
          {"M", Control::Back},
          {"Start", Control::Start}}},
    };
    for (const auto& c : cases) {
        for (const auto& [button, control] : c.places) {
            EXPECT_EQ(ControlOfButton(c.pad, button), control) << button;
            const auto index = ButtonOfControl(c.pad, control);
            ASSERT_TRUE(index) << button;
            EXPECT_EQ(PadButtons(c.pad)[*index], button);
        }
        // The rest are the d-pad's four directions, on both pads.
        for (std::string_view direction : {"Up", "Down", "Left", "Right"})
            EXPECT_TRUE(ControlOfButton(c.pad, direction)) << direction;
        EXPECT_EQ(PadButtons(c.pad).size(), c.places.size() + 4);
    }
    EXPECT_FALSE(ButtonOfControl(Pad::Snes2, Control::LeftTrigger));
}

TEST(PadControls, RawOrderOfAnSnesReplica) {
    // X=0 A=1 B=2 Y=3 L=4 R=5, the triggers 6 and 7, Select=8 Start=9.
    const Control order[] = {Control::North,       Control::East,         Control::South,
                             Control::West,        Control::LeftShoulder, Control::RightShoulder,
                             Control::LeftTrigger, Control::RightTrigger, Control::Back,
                             Control::Start};
    for (int i = 0; i < kRawButtonCount; ++i) EXPECT_EQ(ControlOfRawButton(i), order[i]) << i;
    EXPECT_FALSE(ControlOfRawButton(kRawButtonCount));
    EXPECT_EQ(ControlOfSdlName("a"), Control::South);
    EXPECT_EQ(ControlOfSdlName("lefttrigger"), Control::LeftTrigger);
    EXPECT_FALSE(ControlOfSdlName("guide"));
}

}  // namespace
}  // namespace zandrel::companion

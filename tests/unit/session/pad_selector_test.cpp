// Which pad a window shows, and the buttons, boxes and hot spots that follow.
#include <gtest/gtest.h>

#include "session/PadSelector.h"

namespace zandrel {
namespace {

TEST(PadSelectorTest, TheButtonsFollowThePadShownAndTheLastSnesPad) {
    struct Case {
        const char* steps;  // 1, 2: an SNES pad; s: the SideWinder; k: the SNES kind
        Pad shown;
        Pad lastSnes;
        bool snesKind, side, pad1, pad2;  // which pad buttons are enabled
    };
    const Case cases[] = {
        {"", Pad::Snes1, Pad::Snes1, false, true, false, true},
        {"2", Pad::Snes2, Pad::Snes2, false, true, true, false},
        {"2s", Pad::Side, Pad::Snes2, true, false, true, false},
        // The SNES kind shows the SNES pad shown last again.
        {"2sk", Pad::Snes2, Pad::Snes2, false, true, true, false},
        {"s1k", Pad::Snes1, Pad::Snes1, false, true, false, true},
        {"sk", Pad::Snes1, Pad::Snes1, false, true, false, true},
    };
    for (const Case& c : cases) {
        PadSelector pads;
        for (const char* step = c.steps; *step; ++step) {
            if (*step == '1') pads.Show(Pad::Snes1);
            if (*step == '2') pads.Show(Pad::Snes2);
            if (*step == 's') pads.Show(Pad::Side);
            if (*step == 'k') pads.ShowSnesKind();
        }
        SCOPED_TRACE(c.steps);
        EXPECT_EQ(pads.ShownPad(), c.shown);
        EXPECT_EQ(pads.LastSnesPad(), c.lastSnes);
        EXPECT_EQ(pads.cmdSNESEnabled(), c.snesKind);
        EXPECT_EQ(pads.cmdSWEnabled(), c.side);
        EXPECT_EQ(pads.cmdSNES2Enabled(), c.pad1);
        EXPECT_EQ(pads.cmdSNES1Enabled(), c.pad2);
        EXPECT_EQ(pads.snesPadButtonsVisible(), c.shown != Pad::Side);
        for (Pad pad : kPads) EXPECT_EQ(pads.Shows(pad), pad == c.shown);
    }
}

TEST(PadSelectorTest, ASelectorShowingNothingOffersTheKindsAndPad2) {
    const PadSelector pads = PadSelector::ShowingNothing();
    EXPECT_FALSE(pads.Shown().has_value());
    EXPECT_TRUE(pads.cmdSNESEnabled());
    EXPECT_TRUE(pads.cmdSWEnabled());
    EXPECT_FALSE(pads.cmdSNES2Enabled());
    EXPECT_TRUE(pads.cmdSNES1Enabled());
    for (Pad pad : kPads) EXPECT_FALSE(pads.Shows(pad));
}

}  // namespace
}  // namespace zandrel

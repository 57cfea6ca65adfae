/*
 * Follows the diagonal labels and the edit slot as the user moves between pads. Each slot is first
 * filled with its own name, so one expected string serves both the label, which shows the stored
 * keys, and EditSlot, which holds the slot's name.
 */
#include <gtest/gtest.h>

#include "doubles/TestSession.h"
#include "editorlogic/Diagonals.h"
#include "editorlogic/PadClicks.h"

namespace zandrel {
namespace {

TEST(Diagonals, LabelsAndSlotsFollowThePadShownEachTime) {
    test::TestSession test;
    Session& session = test.session;
    for (Pad pad : kPads)
        for (int i = 0; i < 4; ++i)
            session.profile.SetDiagonal(pad, static_cast<Diagonal>(i),
                                        std::string(kDiagonals[i]) + std::string(PadSuffix(pad)));
    // Comes after the loop, which would overwrite it. The label then shows "none" as stored.
    session.profile.SetDiagonal(Pad::Snes2, Diagonal::UpLeft, "none");

    struct Step {
        void (*select)(Session&);
        const char* upLeft;
        const char* downRight;
    } steps[] = {
        {ClickSnesPad1, "UpLeft", "DownRight"},
        {ClickSnesPad2, "none", "DownRight2"},
        {ClickSideWinder, "UpLeft3", "DownRight3"},
        {ClickSnesKind, "none", "DownRight2"},  // back to pad 2
    };
    // The steps share one session and their order matters: the last returns to pad 2 because that
    // was the SNES pad shown before the SideWinder.
    for (const auto& step : steps) {
        step.select(session);
        EXPECT_EQ(DiagonalLabelText(session, Diagonal::UpLeft), step.upLeft);
        EXPECT_EQ(DiagonalLabelText(session, Diagonal::DownRight), step.downRight);
        BeginDiagonalEdit(session, Diagonal::DownRight);
        EXPECT_EQ(session.shared.EditSlot, step.downRight);
    }
    ClickSideWinder(session);
    BeginDiagonalEdit(session, Diagonal::UpRight);
    EXPECT_EQ(session.shared.EditSlot, "UpRight3");
    EXPECT_EQ(DiagonalLabelText(session, Diagonal::DownLeft), "DownLeft3");
}

}  // namespace
}  // namespace zandrel

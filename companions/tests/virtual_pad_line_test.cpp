/*
 * Gives single text lines to ParseVirtualPadLine and checks the command it fills in, or the error
 * text when it returns false. Pads count from 1 in the text and from 0 in the command, so pad8
 * becomes 7. The tables use a fresh command and error for each row, while the plug test reuses one
 * command, so a field left over from an earlier line would show there.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "padinput/VirtualPadLine.h"

namespace zandrel::companion {
namespace {

using Kind = VirtualPadCommand::Kind;

TEST(VirtualPadLine, ButtonsByTheProfilePadsNames) {
    const struct {
        const char* line;
        int pad;
        // The spelling expected in the command, whatever the line used: "select" must come back as
        // "Select". Case, extra blanks, a trailing comment and a carriage return make no
        // difference.
        const char* button;
        bool down;
    } cases[] = {{"pad1 A down", 0, "A", true},
                 {"  PAD2 select   UP  # let go", 1, "Select", false},
                 {"pad3 z down", 2, "Z", true},    // the SideWinder's
                 {"pad1 Up down", 0, "Up", true},  // a d-pad direction as a button
                 {"pad8 start up\r", 7, "Start", false}};
    for (const auto& c : cases) {
        VirtualPadCommand command;
        std::string error;
        // Stops the test at the first line that fails to parse, since the command's fields say
        // nothing about the line then.
        ASSERT_TRUE(ParseVirtualPadLine(c.line, command, error)) << c.line << ": " << error;
        EXPECT_EQ(command.kind, Kind::Button) << c.line;
        EXPECT_EQ(command.pad, c.pad) << c.line;
        EXPECT_EQ(command.button, c.button) << c.line;
        EXPECT_EQ(command.down, c.down) << c.line;
    }
}

TEST(VirtualPadLine, DpadDirections) {
    const struct {
        const char* word;
        // A diagonal sets two of these and center none: "DownLeft" gives down and left. The word
        // alone after the pad makes it a direction, while "pad1 Up down" is a button.
        bool up, down, left, right;
    } cases[] = {{"center", false, false, false, false}, {"up", true, false, false, false},
                 {"DownLeft", false, true, true, false}, {"upright", true, false, false, true},
                 {"right", false, false, false, true},   {"down", false, true, false, false}};
    for (const auto& c : cases) {
        VirtualPadCommand command;
        std::string error;
        ASSERT_TRUE(ParseVirtualPadLine(std::string("pad2 ") + c.word, command, error)) << c.word;
        EXPECT_EQ(command.kind, Kind::Dpad);
        EXPECT_EQ(command.pad, 1);
        EXPECT_EQ(std::tuple(command.up, command.downDir, command.left, command.right),
                  std::tuple(c.up, c.down, c.left, c.right))
            << c.word;
    }
}

TEST(VirtualPadLine, PlugUnplugAndNothing) {
    VirtualPadCommand command;
    std::string error;
    ASSERT_TRUE(ParseVirtualPadLine("plug pad3 hat", command, error));
    EXPECT_EQ(command.kind, Kind::Plug);
    EXPECT_EQ(command.pad, 2);
    EXPECT_EQ(command.style, VirtualDpad::Hat);
    // The command still holds Hat from the line before, so this also checks that a plug without a
    // style sets Buttons anew.
    ASSERT_TRUE(ParseVirtualPadLine("plug pad1", command, error));
    EXPECT_EQ(command.style, VirtualDpad::Buttons);
    ASSERT_TRUE(ParseVirtualPadLine("Unplug pad2", command, error));
    EXPECT_EQ(command.kind, Kind::Unplug);
    EXPECT_EQ(command.pad, 1);
    // Lines with nothing to do count as parsed, not as errors; the kind must change from the
    // Unplug left by the line above.
    for (const char* empty : {"", "   ", "# pad1 A down", "\r"}) {
        ASSERT_TRUE(ParseVirtualPadLine(empty, command, error)) << empty;
        EXPECT_EQ(command.kind, Kind::Nothing);
    }
}

TEST(VirtualPadLine, BadLinesSayWhy) {
    const struct {
        const char* line;
        // Compared as a whole, so changing a message's wording means changing it here too.
        // Messages about a wrong word repeat it as typed; those about a wrong number of words show
        // the expected form.
        const char* error;
    } cases[] = {
        {"pad1 Q down", "pad1 has no button Q"},
        {"pad1 C down", "pad1 has no button C"},  // C is the SideWinder's only
        {"pad1 A held", "a button goes down or up, not held"},
        {"pad9 A down", "a line starts with pad1 to pad8, plug or unplug, not pad9"},
        {"pad1 sideways",
         "sideways is no d-pad direction (up, down, left, right, upright, "
         "upleft, downright, downleft, center)"},
        {"pad1 upup",
         "upup is no d-pad direction (up, down, left, right, upright, upleft, "
         "downright, downleft, center)"},
        {"plug pad1 stick", "a virtual pad sends its d-pad as buttons, hat or axes, not stick"},
        {"plug", "expected \"plug padN\" with an optional buttons, hat or axes"},
        {"unplug pad1 now", "expected \"unplug padN\""},
        {"pad1 A down now", "expected \"padN BUTTON down|up\" or \"padN DIRECTION\""},
    };
    for (const auto& c : cases) {
        VirtualPadCommand command;
        std::string error;
        EXPECT_FALSE(ParseVirtualPadLine(c.line, command, error)) << c.line;
        EXPECT_EQ(error, c.error) << c.line;
    }
}

}  // namespace
}  // namespace zandrel::companion

/*
 * Checks the dialog that sets how many shift keys a pad has and which ones. ShiftsOk takes both
 * texts as typed, checks the keys first and their count second. It then either stores both in the
 * given pad's part of the profile and returns true, or shows one message, returns false and leaves
 * the profile alone. Which keys are valid depends on the kind of pad, and the text functions
 * supply what the dialog shows when it opens.
 */
#include <gtest/gtest.h>

#include "doubles/TestSession.h"
#include "editorlogic/ShiftKeys.h"

namespace zandrel {
namespace {

TEST(ShiftKeys, AcceptedAndRefusedListsPerPad) {
    struct Case {
        Pad pad;
        // Read as the number the text starts with, or 0 if there is none, and compared with the
        // key count without rounding. 1.5 is therefore too many for one key's list to reach and
        // too few for two, so no list fits it.
        const char* number;
        // Split at each ";", with blanks around a name and its case ignored. An empty list has no
        // keys, but a ";" always makes a piece on either side, and an empty piece is refused: "L;"
        // is L and "".
        const char* list;
        const char* message;  // nullptr: accepted
    } cases[] = {
        {Pad::Snes1, "0", "", nullptr},
        {Pad::Snes1, "2", "L;R", nullptr},
        {Pad::Snes1, "1", "L;R",
         "You have too many shifts setup, you should only have 1 and have 2."},
        {Pad::Snes1, "3", "L;R",
         "You have too few shifts setup, you should have 3 and you only have 2."},
        {Pad::Snes1, "2", " select ; Up", nullptr},  // blanks and case do not matter
        {Pad::Snes2, "12", "select;start;a;b;x;y;l;r;up;down;left;right", nullptr},
        {Pad::Snes1, "1", "M", "M is not a valid shift key."},
        {Pad::Snes2, "1", "z", "Z is not a valid shift key."},
        {Pad::Side, "1", "SELECT", "Select is not a valid shift key."},
        {Pad::Side, "14", "m;start;a;b;x;y;l;r;up;down;left;right;z;c", nullptr},
        {Pad::Side, "2", "dOWN;leftt", "Leftt is not a valid shift key."},
        {Pad::Snes1, "1", "L;", " is not a valid shift key."},    // trailing ";"
        {Pad::Snes1, "2", ";L", " is not a valid shift key."},    // leading ";"
        {Pad::Snes1, "2", "L;;R", " is not a valid shift key."},  // doubled ";"
        {Pad::Snes1, "0", ";", " is not a valid shift key."},
        {Pad::Snes1, "abc", "", nullptr},  // no number: 0
        {Pad::Snes1, "abc", "L",
         "You have too many shifts setup, you should only have 0 and have 1."},
        {Pad::Snes1, "1.5", "L",
         "You have too few shifts setup, you should have 1.5 and you only have 1."},
        {Pad::Snes1, "1.5", "L;R",
         "You have too many shifts setup, you should only have 1.5 and have 2."},
        {Pad::Snes1, "2 keys", "a;b", nullptr},  // the number the text starts with
        {Pad::Snes1, "-1", "",
         "You have too many shifts setup, you should only have -1 and have 0."},
        // The key check comes before the count.
        {Pad::Snes1, "5", "Q", "Q is not a valid shift key."},
    };
    for (const auto& c : cases) {
        test::TestSession test;
        Session& session = test.session;
        // No case enters 7 or "before", so a refusal can be seen to keep them and an acceptance to
        // replace them. These setters do not raise the changed flag, as the refused cases confirm.
        session.profile.SetNumShifts(c.pad, 7);
        session.profile.SetShifts(c.pad, "before");
        const bool accepted = ShiftsOk(session, c.pad, c.number, c.list);
        const std::string label =
            std::string(ShiftsFormName(c.pad)) + " " + c.number + " [" + c.list + "]";
        EXPECT_EQ(accepted, c.message == nullptr) << label;
        if (c.message) {
            EXPECT_EQ(test.prompts.messages, std::vector<std::string>{c.message}) << label;
            EXPECT_EQ(session.profile.NumShifts(c.pad), 7) << label;
            EXPECT_EQ(session.profile.Shifts(c.pad), "before") << label;
            EXPECT_FALSE(session.profile.changed) << label;
        } else {
            EXPECT_TRUE(test.prompts.messages.empty()) << label;
            // The check ignores blanks and case, but the stored text keeps them: " select ; Up"
            // goes in with its blanks.
            EXPECT_EQ(session.profile.Shifts(c.pad), c.list) << label;  // as typed
            EXPECT_TRUE(session.profile.changed) << label;
        }
    }
}

TEST(ShiftKeys, OnlyTheEditedPadIsStored) {
    test::TestSession test;
    Session& session = test.session;
    // The blank after the 2 does not spoil the number, and the blank inside the list is stored.
    ASSERT_TRUE(ShiftsOk(session, Pad::Snes2, "2 ", "l; r"));
    EXPECT_EQ(session.profile.NumShifts(Pad::Snes2), 2);
    EXPECT_EQ(session.profile.Shifts(Pad::Snes2), "l; r");
    EXPECT_EQ(session.profile.NumShifts(Pad::Snes1), 0);
    EXPECT_EQ(session.profile.NumShifts(Pad::Side), 0);
    EXPECT_EQ(session.profile.Shifts(Pad::Side), "");
}

TEST(ShiftKeys, ProfileChangedOnlyWhenSomethingDiffers) {
    test::TestSession test;
    Session& session = test.session;
    session.profile.SetNumShifts(Pad::Side, 2);
    session.profile.SetShifts(Pad::Side, "M;Z");
    EXPECT_EQ(ShiftsNumberText(session, Pad::Side), "2");
    EXPECT_EQ(ShiftsListText(session, Pad::Side), "M;Z");

    ASSERT_TRUE(ShiftsOk(session, Pad::Side, "2", "M;Z"));
    EXPECT_FALSE(session.profile.changed);
    // The number is compared by value but the list as text, so "2.0" is no change, while "m;z" is
    // one although it names the same keys.
    ASSERT_TRUE(ShiftsOk(session, Pad::Side, "2.0", "M;Z"));  // the same value
    EXPECT_FALSE(session.profile.changed);
    ASSERT_TRUE(ShiftsOk(session, Pad::Side, "2", "m;z"));  // the text differs
    EXPECT_TRUE(session.profile.changed);
    // The flag is lowered by hand so that the next check sees only its own call.
    session.profile.changed = false;
    ASSERT_TRUE(ShiftsOk(session, Pad::Side, "1", "m"));
    EXPECT_TRUE(session.profile.changed);
}

TEST(ShiftKeys, CaptionsAndKeysOfTheTwins) {
    EXPECT_EQ(ShiftsCaption(Pad::Snes1), "Pad 1 Shift Keys");
    EXPECT_EQ(ShiftsCaption(Pad::Snes2), "Pad 2 Shift Keys");
    EXPECT_EQ(ShiftsCaption(Pad::Side), "SideWinder Shift Keys");
    // The SideWinder lacks Select but has M, Z and C besides the other SNES keys: 12 - 1 + 3 = 14.
    EXPECT_EQ(ValidShiftKeys(Pad::Snes1).size(), 12u);
    EXPECT_EQ(ValidShiftKeys(Pad::Side).size(), 14u);
}

}  // namespace
}  // namespace zandrel

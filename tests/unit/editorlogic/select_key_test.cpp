/*
 * Checks the helpers behind the dialog that edits one slot's key definition and remembers a font
 * size. The slot functions work on a bare profile: one gives the text to show, the other stores
 * what was typed. The font functions read sizes from text, and bad text leads to a fallback or a
 * limit, not to a failure.
 */
#include <gtest/gtest.h>

#include "doubles/MemorySettingsStore.h"
#include "editorlogic/SelectKey.h"
#include "profile/Profile.h"

namespace zandrel {
namespace {

TEST(SelectKeySlot, OpeningShowsTheSlotWithNoneAsEmpty) {
    Profile profile;
    profile.SetSlot("A2", "a,b");
    profile.SetSlot("UpRight3", "q");
    // Any mix of capitals counts as none here, unlike in the quick set dialog.
    profile.SetSlot("B", "NoNe");
    EXPECT_EQ(OpeningDefinition(profile, "A2"), "a,b");
    EXPECT_EQ(OpeningDefinition(profile, "UpRight3"), "q");
    EXPECT_EQ(OpeningDefinition(profile, "B"), "");
    EXPECT_EQ(OpeningDefinition(profile, "a2"), "");  // names match exactly
    EXPECT_EQ(OpeningDefinition(profile, "Nowhere"), "");
}

TEST(SelectKeySlot, OkayStoresTheTextUnchanged) {
    Profile profile;
    // The text is neither trimmed nor parsed: the leading blank, the inner blanks and the line end
    // all survive.
    StoreDefinition(profile, "Select2", " Repeat(3) a ,B;c\n");
    EXPECT_EQ(profile.Slot("Select2"), " Repeat(3) a ,B;c\n");
    EXPECT_TRUE(profile.changed);

    profile.changed = false;
    // Empty text is stored as "none", the reverse of what opening does.
    StoreDefinition(profile, "DownLeft", "");
    EXPECT_EQ(profile.Slot("DownLeft"), "none");
    EXPECT_FALSE(profile.changed);  // diagonals do not mark the profile

    StoreDefinition(profile, "select2", "x");  // no such slot: nothing changes
    EXPECT_EQ(profile.Slot("Select2"), " Repeat(3) a ,B;c\n");
    EXPECT_FALSE(profile.changed);
}

TEST(SelectKeyFont, SizeOfText) {
    EXPECT_EQ(FontSizeOfText("12"), 12);
    // The number at the start of the text is used, and the rest is ignored.
    EXPECT_EQ(FontSizeOfText("13.5pt"), 13.5);
    EXPECT_EQ(FontSizeOfText("500"), kLargestFontSize);
    for (const char* none : {"", "0", "-4", "big", ".", " "})
        EXPECT_EQ(FontSizeOfText(none), std::nullopt) << none;
}

TEST(SelectKeyFont, OpeningSize) {
    test::MemorySettingsStore settings;
    EXPECT_EQ(OpeningFontSize(Settings(settings)), 18);
    EXPECT_EQ(settings.values["FontSize"], "18");  // an empty setting is stored first

    // Zero, negative and unreadable sizes fall back to 18, while 1000 is only cut down to 72.
    for (const auto& [stored, size] : {std::pair{"24", 24.0},
                                       {"9.75", 9.75},
                                       {"0", 18.0},
                                       {"-3", 18.0},
                                       {"huge", 18.0},
                                       {"1000", 72.0}}) {
        settings.values["FontSize"] = stored;
        EXPECT_EQ(OpeningFontSize(Settings(settings)), size) << stored;
        EXPECT_EQ(settings.values["FontSize"], stored);  // the dialog stores what it shows
    }
}

TEST(SelectKeyFont, UpDownSteps) {
    EXPECT_EQ(SteppedFontSize("18", 1), "19");
    EXPECT_EQ(SteppedFontSize("18", -1), "17");
    // 13.5 is rounded to 14 before the step is added.
    EXPECT_EQ(SteppedFontSize("13.5", 1), "15");  // whole sizes from the rounded number
    EXPECT_EQ(SteppedFontSize("1", -1), "1");
    EXPECT_EQ(SteppedFontSize("72", 1), "72");
    EXPECT_EQ(SteppedFontSize("abc", 1), "1");
    // One less than 900 is still above the largest size, so the result is 72.
    EXPECT_EQ(SteppedFontSize("900", -1), "72");
}

}  // namespace
}  // namespace zandrel

/*
 * Pins the wording a screen reader gets for the pad selectors, the key slots, the Quick Set rows
 * and the capture box. The functions take an enum value, a row number or a keys text and return
 * finished text, so the tests compare strings and need no session. Small tables drive the first
 * two tests, and each streams a text from its row so that a failure tells which one broke.
 */
#include <gtest/gtest.h>

#include "editorlogic/AccessibleNames.h"
#include "editorlogic/QuickSetModel.h"

namespace zandrel {
namespace {

TEST(AccessibleNames, PadSelectorsSayWhichPadAndWhetherItIsShown) {
    struct Case {
        PadSelectorButton selector;
        bool shown;
        const char* name;
    };
    const Case cases[] = {
        {PadSelectorButton::SnesKind, false, "SNES"},
        {PadSelectorButton::SnesKind, true, "SNES, shown"},
        {PadSelectorButton::SideWinder, false, "SideWinder"},
        // The crossed control names: the pad 1 selector is cmdSNES2.
        {PadSelectorButton::SnesPad1, true, "SNES Pad 1, shown"},
        {PadSelectorButton::SnesPad2, false, "SNES Pad 2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PadSelectorAccessibleName(c.selector, c.shown), c.name) << c.name;
}

TEST(AccessibleNames, KeysDescriptionTellsAnEmptySlotFromASetOne) {
    struct Case {
        const char* keys;
        const char* description;
    };
    // Empty text and "none" both mean an unset slot. Other text goes unchanged between "Set to"
    // and the hint.
    const Case cases[] = {
        {"", "Not set. Click to set it."},
        {" NoNe ", "Not set. Click to set it."},  // blanks carry no meaning, case neither
        {"ctrl,q", "Set to ctrl,q. Click to change it."},
        {"a b", "Set to a b. Click to change it."},  // read as stored
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeysAccessibleDescription(c.keys), c.description) << c.keys;
}

TEST(AccessibleNames, QuickSetRowsAreNamedAfterTheirButton) {
    EXPECT_EQ(QuickSetFieldAccessibleName(kRowUp), "Up");
    EXPECT_EQ(QuickSetClearAccessibleName(kRowSelect), "Clear Select");
    EXPECT_EQ(QuickSetClearAccessibleName(kRowR), "Clear R");
    // Every row gets a distinct name: a screen reader can tell the fifteen Clear buttons apart.
    for (int a = 0; a < kQuickSetRows; ++a)
        for (int b = a + 1; b < kQuickSetRows; ++b)
            EXPECT_NE(QuickSetClearAccessibleName(a), QuickSetClearAccessibleName(b));
    // kQuickSetRows is one past the last row: a row number out of range gives an empty name.
    EXPECT_EQ(QuickSetFieldAccessibleName(kQuickSetRows), "");
}

TEST(AccessibleNames, CaptureBoxCarriesTheDefinitionBuiltSoFar) {
    EXPECT_EQ(CaptureBoxAccessibleName(""), "Press a key to add it. Definition empty");
    EXPECT_EQ(CaptureBoxAccessibleName("ctrl,q"), "Press a key to add it. Definition: ctrl,q");
}

}  // namespace
}  // namespace zandrel

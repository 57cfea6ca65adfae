#include <gtest/gtest.h>

#include "keys/DialogCapture.h"

namespace zandrel {
namespace {

constexpr int kShift = 16, kTab = 9, kF1 = 112, kA = 65, kB = 66, kC = 67, kD = 68;

EditText WholeSelected(std::string text) {
    const int size = static_cast<int>(text.size());
    return {.text = std::move(text), .caret = 0, .selStart = 0, .selLength = size};
}

// Presses and releases a key in the Select Key capture box.
void Press(SharedState& shared, EditText& definition, int code, int mask = 0) {
    SelectKeyBoxKeyDown(shared, definition, code);
    SelectKeyBoxKeyUp(shared, definition, code, mask);
}

TEST(SelectKeyBox, OpeningSelectionThenKeys) {
    struct Case {
        const char* opened;
        const char* after;
    } cases[] = {
        {"", "d,a,b"},
        {"q", "d,a,b"},          // the one key is replaced
        {"q,r,s", "r,d,s,a,b"},  // q goes; d follows r, the rest are appended
    };
    for (const auto& c : cases) {
        SharedState shared;
        EditText definition = WholeSelected(c.opened);
        for (int code : {kD, kA, kB}) Press(shared, definition, code);
        EXPECT_EQ(definition.text, c.after) << c.opened;
    }
}

TEST(SelectKeyBox, KeyUpsAndTheSelection) {
    SharedState shared;
    // A key without a name still removes a selected key and its comma.
    EditText definition{.text = "a,b,c", .caret = 3, .selStart = 2, .selLength = 1};
    EXPECT_TRUE(SelectKeyBoxKeyUp(shared, definition, kF1, 0));
    EXPECT_EQ(definition.text, "a,c");

    // A modifier released after a capture is ignored and leaves the selection.
    definition = {.text = "a,b", .caret = 0, .selStart = 0, .selLength = 3};
    EXPECT_FALSE(SelectKeyBoxKeyUp(shared, definition, kShift, 0));
    EXPECT_EQ(definition.selLength, 3);

    // Shift+A, Tab.
    SelectKeyBoxKeyDown(shared, definition, kShift);
    SelectKeyBoxKeyDown(shared, definition, kA);
    SelectKeyBoxKeyUp(shared, definition, kA, 1);
    SelectKeyBoxKeyUp(shared, definition, kShift, 0);
    SelectKeyBoxKeyDown(shared, definition, kTab);
    EXPECT_EQ(definition.text, "b,A,tab");
    EXPECT_FALSE(shared.KeyHeld);
}

TEST(QuickSetField, WithoutTabModeEveryCaptureMovesOn) {
    SharedState shared;
    EditText field{.text = "NONE"};
    EXPECT_EQ(QuickSetFieldKeyDown(shared, field, kShift, false), QuickSetStep::Stay);
    EXPECT_EQ(field.text, "");  // "none" in any case goes on key-down
    EXPECT_EQ(QuickSetFieldKeyDown(shared, field, kA, false), QuickSetStep::Stay);
    EXPECT_EQ(QuickSetFieldKeyUp(shared, field, kA, 1, false), QuickSetStep::NextField);
    EXPECT_EQ(field.text, "A");

    // The Shift release arrives in the next field and captures nothing.
    EditText next;
    EXPECT_EQ(QuickSetFieldKeyUp(shared, next, kShift, 0, false), QuickSetStep::Stay);
    EXPECT_EQ(next.text, "");

    // Tab captures "tab" and moves on; F1 captures nothing and stays.
    EXPECT_EQ(QuickSetFieldKeyDown(shared, next, kTab, false), QuickSetStep::NextField);
    EXPECT_EQ(next.text, "tab");
    EXPECT_FALSE(shared.KeyHeld);
    EditText third;
    QuickSetFieldKeyDown(shared, third, kF1, false);
    EXPECT_EQ(QuickSetFieldKeyUp(shared, third, kF1, 0, false), QuickSetStep::Stay);
    EXPECT_EQ(third.text, "");
}

TEST(QuickSetField, TabModeCollectsUntilTab) {
    SharedState shared;
    EditText field;
    for (int code : {kA, kB, kC}) {
        EXPECT_EQ(QuickSetFieldKeyDown(shared, field, code, true), QuickSetStep::Stay);
        EXPECT_EQ(QuickSetFieldKeyUp(shared, field, code, 0, true), QuickSetStep::Stay);
    }
    EXPECT_EQ(QuickSetFieldKeyDown(shared, field, kTab, true), QuickSetStep::NextField);
    EXPECT_EQ(field.text, "a,b,c");
    EXPECT_TRUE(shared.KeyHeld);  // Tab captured nothing

    // A lower-case "none" that is not exactly "none" is emptied too.
    EditText other{.text = "None", .caret = 4, .selStart = 4};
    QuickSetFieldKeyDown(shared, other, kA, true);
    EXPECT_EQ(other.text, "");
    EXPECT_EQ(other.caret, 0);
}

}  // namespace
}  // namespace zandrel

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "keys/DefinitionText.h"

namespace zandrel {
namespace {

// Texts are written with the caret as "|" and a selection in "[...]" (the
// caret then at the selection's end, as after a mouse drag to the right).
EditText Parse(std::string_view marked) {
    EditText edit;
    for (char c : marked) {
        const int here = static_cast<int>(edit.text.size());
        if (c == '|') {
            edit.caret = here;
        } else if (c == '[') {
            edit.selStart = here;
        } else if (c == ']') {
            edit.selLength = here - edit.selStart;
            edit.caret = here;
        } else {
            edit.text += c;
        }
    }
    if (edit.selLength == 0) edit.selStart = edit.caret;
    return edit;
}

std::string Show(const EditText& edit) {
    EXPECT_EQ(edit.selLength, 0);
    EXPECT_EQ(edit.selStart, edit.caret);
    std::string shown = edit.text;
    shown.insert(static_cast<std::size_t>(edit.caret), "|");
    return shown;
}

using Rule = std::function<EditText(EditText)>;

struct Case {
    const char* before;
    const char* after;
};

void ExpectRule(const char* rule, const Rule& apply, std::initializer_list<Case> cases) {
    for (const Case& c : cases)
        EXPECT_EQ(Show(apply(Parse(c.before))), c.after) << rule << ": " << c.before;
}

TEST(DefinitionText, JoinName) {
    ExpectRule("join", [](EditText e) { return JoinName(e, "x"); },
               {
                   {"|", "x|"},
                   {"a|", "a,x|"},
                   {"|a,b", "a,x,|b"},  // between the two, a comma on each side
                   {"a|,b", "a,x,|b"},
                   {"a,|b", "a,b,x|"},
                   {"a,|b,c", "a,b,x,|c"},
                   {"a,b|", "a,b,x|"},
               });
}

TEST(DefinitionText, QuickSetJoinName) {
    ExpectRule("quick set join", [](EditText e) { return QuickSetJoinName(e, "x"); },
               {
                   {"|", "x|"},
                   {"|a,b", "x,|a,b"},  // at the start: the new first key
                   {"a|,b", "a,x,|b"},
                   {"a,b|", "a,b,x|"},
                   {"a,|b,c", "a,b,x,|c"},
                   {"|a", "a,x|"},
               });
}

TEST(DefinitionText, JoinTabSearchesFromBeforeTheCaret) {
    ExpectRule("tab", JoinTab,
               {
                   {"|", "tab|"},
                   {"a,|b,c", "a,tab,|b,c"},  // in front of the key at the caret
                   {"|a,b", "a,tab,|b"},
                   {"a|,b", "a,tab,|b"},
                   {"a,|b", "a,b,tab|"},
                   {"a,b|", "a,b,tab|"},
               });
}

TEST(DefinitionText, ReplaceSelectionWidensToWholeKeys) {
    ExpectRule("replace", ReplaceSelection,
               {
                   {"[a]", "|"},
                   {"[a,b,c]", "|b,c"},
                   {"[a],b", "|b"},
                   {"a,[b],c", "a|,c"},
                   {"a,b,[c]", "a,b|,c"},
                   {"a,[b,c]", "a|,c"},
                   {"a,[b],c", "a|,c"},
                   {"ab[c],d", "a|bd"},
                   {"[a,]", "|"},
                   {"a|,b", "a|,b"},  // no selection: nothing changes
               });
}

TEST(DefinitionText, SelectKeyCaptureReplacesTheSelectedKey) {
    ExpectRule("select key capture", [](EditText e) { return JoinName(ReplaceSelection(e), "x"); },
               {
                   {"[a]", "x|"},            // the one key replaced
                   {"[a,b,c]", "b,x,|c"},    // first key removed, joined after the new first
                   {"[a,b]", "b,x|"},        // at the end when one key is left
                   {"a,[b],c", "a,x,|c"},    // the middle key replaced in place
                   {"a,b,[c]", "a,b,x,|c"},  // in front of the last key, which stays
                   {"[Repeat q],b", "b,x|"},
               });
    ExpectRule("select key tab", [](EditText e) { return JoinTab(ReplaceSelection(e)); },
               {
                   {"[a,b,c]", "b,tab,|c"},
                   {"a,[b],c", "a,tab,|c"},
                   {"[a]", "tab|"},
               });
}

TEST(DefinitionText, AddRepeatPlacement) {
    ExpectRule("repeat",
               [](EditText e) { return InsertAtCaret(PlaceRepeat(e, kRepeatPrefix), "q"); },
               {
                   {"|", "Repeat q|"},
                   {"a|", "a,Repeat q|"},
                   {"|a,b", "a,Repeat q|,b"},
                   {"a|,b", "a,Repeat q|,b"},
                   {"a,|b,c", "a,Repeat q|,b,c"},  // in front of the key at the caret
                   {"a,b|", "a,b,Repeat q|"},
                   {"a,[b]", "a,b,Repeat q|"},  // the selection is dropped, not removed
                   {"[a],b", "a,Repeat q|,b"},
               });
}

TEST(DefinitionText, ManualRepeatPrefix) {
    EXPECT_EQ(ManualRepeatPrefix("12"), "Repeat(12) ");
    EXPECT_EQ(ManualRepeatPrefix("abc"), "Repeat(0) ");
    EXPECT_EQ(ManualRepeatPrefix(" 2.5x"), "Repeat(2.5) ");
    EXPECT_EQ(Show(InsertAtCaret(PlaceRepeat(Parse("|"), ManualRepeatPrefix("x")), "a")),
              "Repeat(0) a|");
}

TEST(DefinitionText, RulesNeverLeaveTheText) {
    const Rule rules[] = {
        [](EditText e) { return JoinName(e, "x"); },
        [](EditText e) { return QuickSetJoinName(e, "x"); },
        JoinTab,
        ReplaceSelection,
        [](EditText e) { return PlaceRepeat(e, kRepeatPrefix); },
        [](EditText e) { return InsertAtCaret(e, "x"); },
    };
    for (std::string text : {"", "a", "a,b", ",,", "ab,c,", ",a"}) {
        const int size = static_cast<int>(text.size());
        for (int caret = -2; caret <= size + 2; ++caret)
            for (int start = -2; start <= size + 2; ++start)
                for (int length = -1; length <= size + 2; ++length) {
                    int n = 0;
                    for (const Rule& rule : rules) {
                        const EditText out = rule({text, caret, start, length});
                        EXPECT_TRUE(out.caret >= 0 &&
                                    out.caret <= static_cast<int>(out.text.size()))
                            << "rule " << n << " on " << text << " " << caret << " " << start << " "
                            << length;
                        EXPECT_EQ(out.selStart, out.caret);
                        EXPECT_EQ(out.selLength, 0);
                        ++n;
                    }
                }
    }
}

}  // namespace
}  // namespace zandrel

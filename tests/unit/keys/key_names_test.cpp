#include <gtest/gtest.h>

#include <set>
#include <string>

#include "keys/KeyNames.h"
#include "keys/KeyVocabulary.h"
#include "profile/Text.h"

namespace zandrel {
namespace {

TEST(KeyNameOf, NamingTable) {
    struct Case {
        int code;
        const char* name;
        const char* shifted;
    } cases[] = {
        {8, "backspace", "backspace"},
        {9, "tab", "tab"},
        {13, "enter", "enter"},
        {16, "lshift", "lshift"},
        {17, "lctrl", "lctrl"},
        {18, "lalt", "lalt"},
        {19, "pause", "pause"},
        {20, "capslock", "capslock"},
        {27, "esc", "esc"},
        {32, "space", "space"},
        {33, "pgup", "pgup"},
        {34, "pgdn", "pgdn"},
        {35, "end", "end"},
        {36, "home", "home"},
        {37, "left", "left"},
        {38, "up", "up"},
        {39, "right", "right"},
        {40, "down", "down"},
        {45, "insert", "insert"},
        {46, "delete", "delete"},
        {144, "numlock", "numlock"},
        {65, "a", "A"},
        {77, "m", "M"},
        {90, "z", "Z"},
        {48, "0", ")"},
        {49, "1", "!"},
        {50, "2", "@"},
        {51, "3", "#"},
        {52, "4", "$"},
        {53, "5", "%"},
        {54, "6", "^"},
        {55, "7", "&"},
        {56, "8", "*"},
        {57, "9", "("},
        {96, "num0", "num0"},
        {101, "num5", "num5"},
        {105, "num9", "num9"},
        {106, "num*", "num*"},
        {107, "num+", "num+"},
        {109, "num-", "num-"},
        {110, "num.", "num."},
        {111, "num/", "num/"},
        {186, ":", ":"},
        {187, "=", "+"},
        {188, "<", "<"},
        {189, "-", "_"},
        {190, ".", ">"},
        {191, "/", "?"},
        {192, "`", "~"},
        {219, "[", "{"},
        {220, "\\", "|"},
        {221, "]", "}"},
        {222, "'", "\""},
        // Not in the table: no name.
        {112, "", ""},
        {123, "", ""},
        {145, "", ""},
        {44, "", ""},
        {91, "", ""},
        {12, "", ""},
        {0, "", ""},
        {-1, "", ""},
        {300, "", ""},
        // The Print key is given the vocabulary's print-screen name.
        {42, "prnscr", "prnscr"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyNameOf(c.code, 0), c.name) << c.code;
        EXPECT_EQ(KeyNameOf(c.code, kShiftMask), c.shifted) << c.code;
    }
}

// The key a name is typed on, with or without Shift; none for the names that
// no captured key is given.
TEST(WindowsCodeOfName, TheKeyThatTypesTheName) {
    const struct {
        const char* name;
        int code;
    } cases[] = {
        {"1", 49},       {"!", 49},     {"A", 65},    {":", 186},    {"<", 188}, {"~", 192},
        {"\"", 222},     {"NUM.", 110}, {"NUM0", 96}, {"ENTER", 13}, {"F1", 0},  {"RSHIFT", 0},
        {"NUMENTER", 0}, {"NONE", 0},   {"", 0},      {"a", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(WindowsCodeOfName(c.name), c.code) << c.name;
}

TEST(KeyNameOf, OnlyShiftAloneSelectsTheShiftedName) {
    for (int mask = 0; mask < 8; ++mask) {
        const bool shifted = mask == kShiftMask;
        EXPECT_EQ(KeyNameOf(65, mask), shifted ? "A" : "a") << mask;
        EXPECT_EQ(KeyNameOf(49, mask), shifted ? "!" : "1") << mask;
        EXPECT_EQ(KeyNameOf(186, mask), ":") << mask;
    }
}

TEST(KeyNameOf, NamesAreVocabularyAndOnlyTypedNamesAreNeverProduced) {
    std::set<std::string> produced;
    for (int code = 0; code < 256; ++code)
        for (int mask = 0; mask < 8; ++mask) {
            const std::string name = KeyNameOf(code, mask);
            if (name.empty()) continue;
            EXPECT_TRUE(IsKeyName(ToUpper(name))) << code << " " << mask << " " << name;
            produced.insert(ToUpper(name));
        }
    std::set<std::string> typedOnly;
    for (std::string_view name : kKeyVocabulary)
        if (!produced.count(std::string(name))) typedOnly.insert(std::string(name));
    const std::set<std::string> expected = {
        "RSHIFT", "RCTRL", "RALT", "NUMENTER", "SCRLOCK", "NONE", "F1",  "F2",  "F3",
        "F4",     "F5",    "F6",   "F7",       "F8",      "F9",   "F10", "F11", "F12"};
    EXPECT_EQ(typedOnly, expected);
}

}  // namespace
}  // namespace zandrel

/*
 * Checks the key table as a whole, by samples, and against the names that capture gives. The table
 * must hold one distinct key and Shift pair per name, in the same order as the vocabulary. Lookups
 * go through FindKey, which wants upper-case names, so the capture test converts its names before
 * it looks them up.
 */
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <set>
#include <utility>

#include "keys/KeyNames.h"
#include "keys/KeyVocabulary.h"
#include "profile/Text.h"

namespace zandrel {
namespace {

TEST(KeyTable, EveryNameButNoneHasItsOwnKey) {
    // Code and Shift together identify a key: "1" and "!" are both KEY_1 and differ only in the
    // flag.
    std::set<std::pair<int, bool>> keys;
    for (const KeyInfo& key : kKeyTable) {
        if (key.name == "NONE") {
            EXPECT_EQ(key.evdevCode, 0);
            continue;
        }
        EXPECT_GT(key.evdevCode, 0) << key.name;
        EXPECT_LE(key.evdevCode, KEY_MAX) << key.name;
        EXPECT_TRUE(keys.insert({key.evdevCode, key.needsShift}).second)
            << key.name << " types the same as another name";
    }
    for (std::size_t i = 0; i < kKeyTable.size(); ++i)
        EXPECT_EQ(kKeyVocabulary[i], kKeyTable[i].name);
}

TEST(KeyTable, KeysThatAreEasilyConfused) {
    const struct {
        const char* name;
        int code;
        bool shift;
    } cases[] = {
        {"!", KEY_1, true},
        {"1", KEY_1, false},
        {":", KEY_SEMICOLON, true},
        {"<", KEY_COMMA, true},
        {"\"", KEY_APOSTROPHE, true},
        {"~", KEY_GRAVE, true},
        {"NUMENTER", KEY_KPENTER, false},
        {"ENTER", KEY_ENTER, false},
        {"NUM+", KEY_KPPLUS, false},
        {"+", KEY_EQUAL, true},
        {"RSHIFT", KEY_RIGHTSHIFT, false},
        {"RALT", KEY_RIGHTALT, false},
        {"PRNSCR", KEY_SYSRQ, false},
        {"SCRLOCK", KEY_SCROLLLOCK, false},
        {"F12", KEY_F12, false},
    };
    for (const auto& c : cases) {
        // ASSERT_NE ends the test on a missing name, because the next checks dereference the
        // pointer.
        const KeyInfo* key = FindKey(c.name);
        ASSERT_NE(key, nullptr) << c.name;
        EXPECT_EQ(key->evdevCode, c.code) << c.name;
        EXPECT_EQ(key->needsShift, c.shift) << c.name;
    }
    // Lookup does not fold case, so callers must upper-case a name first.
    EXPECT_EQ(FindKey("a"), nullptr);
}

// Capture names a key with and without Shift; the shifted name must be the
// same key with Shift, so what is captured is what the companion types.
TEST(KeyTable, ShiftedCaptureNamesAreTheSameKeyWithShift) {
    for (int code = 0; code < 256; ++code) {
        const std::string plain = ToUpper(KeyNameOf(code, 0));
        const std::string shifted = ToUpper(KeyNameOf(code, kShiftMask));
        // Codes without a name, and keys that Shift does not rename, leave no pair to compare.
        if (plain.empty() || shifted.empty() || plain == shifted) continue;
        const KeyInfo* plainKey = FindKey(plain);
        const KeyInfo* shiftedKey = FindKey(shifted);
        ASSERT_TRUE(plainKey && shiftedKey) << code;
        EXPECT_EQ(plainKey->evdevCode, shiftedKey->evdevCode) << plain << " " << shifted;
        EXPECT_FALSE(plainKey->needsShift) << plain;
        EXPECT_TRUE(shiftedKey->needsShift) << shifted;
    }
}

}  // namespace
}  // namespace zandrel

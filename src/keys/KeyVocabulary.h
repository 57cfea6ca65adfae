#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace zandrel {

// A key name with the key that types it: a Linux evdev KEY_* code, which
// names a position on a US keyboard whatever the layout, and whether the
// character needs Shift held there ("!" is KEY_1 with Shift). "NONE" has
// code 0: it types nothing.
struct KeyInfo {
    std::string_view name;
    std::uint16_t evdevCode;
    bool needsShift;
};

// The 121 key names that SNESKey and SNESKey9X understand, in upper case,
// with their keys: the one table of names and codes.
extern const std::array<KeyInfo, 121> kKeyTable;
// The names alone, in the same order.
extern const std::array<std::string_view, 121> kKeyVocabulary;

// True when the text, compared exactly, is one of the upper-case names.
bool IsKeyName(std::string_view upperCaseName);

// The entry of an upper-case name (compared exactly), or nullptr.
const KeyInfo* FindKey(std::string_view upperCaseName);

}  // namespace zandrel

#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace zandrel {

// One key name, in upper case, with everything known about its key. The table
// of these rows is the one place of the key names: the vocabulary, the key
// naming of captured keys (KeyNameOf) and the translation of Qt key events to
// Windows key codes are all read from it, and so is the count of names.
struct KeyInfo {
    std::string_view name;
    // The Linux evdev KEY_* code of the key that types it: a position on a US
    // keyboard whatever the layout. "NONE" has code 0: it types nothing.
    std::uint16_t evdevCode;
    // The Windows virtual-key code a captured key is named by: the key's
    // name without Shift (or ":" and "<", whose keys type no other name); 0
    // for a name no captured key is given (a shifted character, the right-hand
    // modifiers, the function keys, Scroll Lock, NUMENTER, NONE).
    int windowsCode;
    // The name the same key has with Shift held ("!" for "1", "A" for "A");
    // "" when Shift does not change it.
    std::string_view shifted;
    // Whether the key must be typed with Shift held ("!" is KEY_1 with Shift).
    bool needsShift;
};

// The key names that SNESKey and SNESKey9X understand, with their keys.
extern const std::span<const KeyInfo> kKeyTable;
// The names alone, in the same order.
extern const std::span<const std::string_view> kKeyVocabulary;

// True when the text, compared exactly, is one of the upper-case names.
bool IsKeyName(std::string_view upperCaseName);

// The entry of an upper-case name (compared exactly), or nullptr.
const KeyInfo* FindKey(std::string_view upperCaseName);

}  // namespace zandrel

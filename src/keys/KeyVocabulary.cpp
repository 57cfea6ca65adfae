/*
 * Holds the fixed table that links definition names to evdev keys, and searches it by name. The
 * list of bare names is built from the table at compile time, so the two cannot drift apart.
 * Lookups return pointers into the table itself; the mapper follows them to get the code and Shift
 * flag for each piece of a definition. Nothing here changes at run time, so no call has to come
 * first.
 */
#include "keys/KeyVocabulary.h"

#include <linux/input-event-codes.h>

#include <algorithm>

namespace zandrel {
namespace {

// Copies the name column row by row, so index i means the same key in both arrays. The views refer
// to string literals, which live as long as the program, so returning them from a local array is
// sound.
constexpr std::array<std::string_view, 121> NamesOf(const std::array<KeyInfo, 121>& table) {
    std::array<std::string_view, 121> names{};
    for (std::size_t i = 0; i < table.size(); ++i) names[i] = table[i].name;
    return names;
}

}  // namespace

// The header's extern declaration gives this constexpr array external linkage; without it the
// array would be private to this source. Length and rows must agree: a spare row would have an
// empty name, and FindKey("") would then find it. Two names may share a code and differ in the
// Shift flag, as "1" and "!" do with KEY_1, so a code alone does not identify a name.
constexpr std::array<KeyInfo, 121> kKeyTable = {{
    // Letters and digits.
    {"A", KEY_A, false},
    {"B", KEY_B, false},
    {"C", KEY_C, false},
    {"D", KEY_D, false},
    {"E", KEY_E, false},
    {"F", KEY_F, false},
    {"G", KEY_G, false},
    {"H", KEY_H, false},
    {"I", KEY_I, false},
    {"J", KEY_J, false},
    {"K", KEY_K, false},
    {"L", KEY_L, false},
    {"M", KEY_M, false},
    {"N", KEY_N, false},
    {"O", KEY_O, false},
    {"P", KEY_P, false},
    {"Q", KEY_Q, false},
    {"R", KEY_R, false},
    {"S", KEY_S, false},
    {"T", KEY_T, false},
    {"U", KEY_U, false},
    {"V", KEY_V, false},
    {"W", KEY_W, false},
    {"X", KEY_X, false},
    {"Y", KEY_Y, false},
    {"Z", KEY_Z, false},
    {"0", KEY_0, false},
    {"1", KEY_1, false},
    {"2", KEY_2, false},
    {"3", KEY_3, false},
    {"4", KEY_4, false},
    {"5", KEY_5, false},
    {"6", KEY_6, false},
    {"7", KEY_7, false},
    {"8", KEY_8, false},
    {"9", KEY_9, false},
    // Symbols, at their US positions. "," and ";" separate keys and are never names.
    {"?", KEY_SLASH, true},
    {"/", KEY_SLASH, false},
    {".", KEY_DOT, false},
    {">", KEY_DOT, true},
    {"<", KEY_COMMA, true},
    {"'", KEY_APOSTROPHE, false},
    {":", KEY_SEMICOLON, true},
    {"]", KEY_RIGHTBRACE, false},
    {"[", KEY_LEFTBRACE, false},
    {"{", KEY_LEFTBRACE, true},
    {"}", KEY_RIGHTBRACE, true},
    {"-", KEY_MINUS, false},
    {"=", KEY_EQUAL, false},
    {"_", KEY_MINUS, true},
    {"+", KEY_EQUAL, true},
    {"~", KEY_GRAVE, true},
    {"!", KEY_1, true},
    {"@", KEY_2, true},
    {"#", KEY_3, true},
    {"$", KEY_4, true},
    {"%", KEY_5, true},
    {"^", KEY_6, true},
    {"&", KEY_7, true},
    {"(", KEY_9, true},
    {"*", KEY_8, true},
    {")", KEY_0, true},
    {"`", KEY_GRAVE, false},
    {"\"", KEY_APOSTROPHE, true},
    {"\\", KEY_BACKSLASH, false},
    {"|", KEY_BACKSLASH, true},
    // Arrows and modifiers; left and right stay distinct.
    {"UP", KEY_UP, false},
    {"DOWN", KEY_DOWN, false},
    {"LEFT", KEY_LEFT, false},
    {"RIGHT", KEY_RIGHT, false},
    {"LSHIFT", KEY_LEFTSHIFT, false},
    {"RSHIFT", KEY_RIGHTSHIFT, false},
    {"LCTRL", KEY_LEFTCTRL, false},
    {"RCTRL", KEY_RIGHTCTRL, false},
    {"LALT", KEY_LEFTALT, false},
    {"RALT", KEY_RIGHTALT, false},
    // Other named keys.
    {"SPACE", KEY_SPACE, false},
    {"TAB", KEY_TAB, false},
    {"BACKSPACE", KEY_BACKSPACE, false},
    {"CAPSLOCK", KEY_CAPSLOCK, false},
    {"NUMLOCK", KEY_NUMLOCK, false},
    {"SCRLOCK", KEY_SCROLLLOCK, false},
    {"INSERT", KEY_INSERT, false},
    {"DELETE", KEY_DELETE, false},
    {"HOME", KEY_HOME, false},
    {"END", KEY_END, false},
    {"PGUP", KEY_PAGEUP, false},
    {"PGDN", KEY_PAGEDOWN, false},
    {"PRNSCR", KEY_SYSRQ, false},
    {"PAUSE", KEY_PAUSE, false},
    {"ESC", KEY_ESC, false},
    {"ENTER", KEY_ENTER, false},
    {"NUMENTER", KEY_KPENTER, false},
    // Keypad, distinct from the main keys.
    {"NUM0", KEY_KP0, false},
    {"NUM1", KEY_KP1, false},
    {"NUM2", KEY_KP2, false},
    {"NUM3", KEY_KP3, false},
    {"NUM4", KEY_KP4, false},
    {"NUM5", KEY_KP5, false},
    {"NUM6", KEY_KP6, false},
    {"NUM7", KEY_KP7, false},
    {"NUM8", KEY_KP8, false},
    {"NUM9", KEY_KP9, false},
    {"NUM+", KEY_KPPLUS, false},
    {"NUM-", KEY_KPMINUS, false},
    {"NUM*", KEY_KPASTERISK, false},
    {"NUM/", KEY_KPSLASH, false},
    {"NUM.", KEY_KPDOT, false},
    // Function keys.
    {"F1", KEY_F1, false},
    {"F2", KEY_F2, false},
    {"F3", KEY_F3, false},
    {"F4", KEY_F4, false},
    {"F5", KEY_F5, false},
    {"F6", KEY_F6, false},
    {"F7", KEY_F7, false},
    {"F8", KEY_F8, false},
    {"F9", KEY_F9, false},
    {"F10", KEY_F10, false},
    {"F11", KEY_F11, false},
    {"F12", KEY_F12, false},
    // The name of an empty slot: no key.
    {"NONE", 0, false},
}};

// Must stay below the table, whose contents it reads during compilation.
constexpr std::array<std::string_view, 121> kKeyVocabulary = NamesOf(kKeyTable);

// The returned pointer stays valid for the whole run and the caller must not free it. "NONE" gives
// a real entry with code 0, so a caller that types keys has to test the code as well as the
// pointer.
const KeyInfo* FindKey(std::string_view upperCaseName) {
    // A linear search with no case folding: "TAB" is found and "tab" is not. Names from KeyNameOf,
    // mostly lower case, need upper-casing first.
    const auto found = std::find_if(kKeyTable.begin(), kKeyTable.end(),
                                    [&](const KeyInfo& key) { return key.name == upperCaseName; });
    // The end test comes before the dereference, since end() refers to no entry.
    return found == kKeyTable.end() ? nullptr : &*found;
}

// "NONE" counts as a name here, although it types nothing.
bool IsKeyName(std::string_view upperCaseName) {
    return FindKey(upperCaseName) != nullptr;
}

}  // namespace zandrel

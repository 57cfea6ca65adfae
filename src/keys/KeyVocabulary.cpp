/*
 * Holds the key names in one compile-time table and answers lookups by name. The plain list of
 * names is derived from that table by the compiler, in the same order, so a row added or removed
 * changes both. A compile-time check stops the build if two rows claim one Windows code. The
 * exported spans only refer to these static arrays and FindKey returns a pointer into the table,
 * so nothing is copied and nothing has to be freed. IsKeyName is FindKey reduced to a yes or no.
 */
#include "keys/KeyVocabulary.h"

#include <linux/input-event-codes.h>

#include <algorithm>
#include <array>

namespace zandrel {
namespace {

// A key that types two names has two rows with the same evdev code, and the two must agree. The
// row without Shift carries the Windows code and the shifted name; the other has code 0 and
// needsShift. So "1" is KEY_1 with 49 and "!", while "!" is KEY_1 with 0 and true. ":" and "<"
// need Shift yet hold 186 and 188, because their keys have no unshifted row to hold them. Letters
// and digits can use their character as the code, since Windows numbers those keys by the ASCII
// values of "A" to "Z" and "0" to "9".
constexpr KeyInfo kKeys[] = {
    // Letters and digits.
    {"A", KEY_A, 'A', "A", false},
    {"B", KEY_B, 'B', "B", false},
    {"C", KEY_C, 'C', "C", false},
    {"D", KEY_D, 'D', "D", false},
    {"E", KEY_E, 'E', "E", false},
    {"F", KEY_F, 'F', "F", false},
    {"G", KEY_G, 'G', "G", false},
    {"H", KEY_H, 'H', "H", false},
    {"I", KEY_I, 'I', "I", false},
    {"J", KEY_J, 'J', "J", false},
    {"K", KEY_K, 'K', "K", false},
    {"L", KEY_L, 'L', "L", false},
    {"M", KEY_M, 'M', "M", false},
    {"N", KEY_N, 'N', "N", false},
    {"O", KEY_O, 'O', "O", false},
    {"P", KEY_P, 'P', "P", false},
    {"Q", KEY_Q, 'Q', "Q", false},
    {"R", KEY_R, 'R', "R", false},
    {"S", KEY_S, 'S', "S", false},
    {"T", KEY_T, 'T', "T", false},
    {"U", KEY_U, 'U', "U", false},
    {"V", KEY_V, 'V', "V", false},
    {"W", KEY_W, 'W', "W", false},
    {"X", KEY_X, 'X', "X", false},
    {"Y", KEY_Y, 'Y', "Y", false},
    {"Z", KEY_Z, 'Z', "Z", false},
    {"0", KEY_0, '0', ")", false},
    {"1", KEY_1, '1', "!", false},
    {"2", KEY_2, '2', "@", false},
    {"3", KEY_3, '3', "#", false},
    {"4", KEY_4, '4', "$", false},
    {"5", KEY_5, '5', "%", false},
    {"6", KEY_6, '6', "^", false},
    {"7", KEY_7, '7', "&", false},
    {"8", KEY_8, '8', "*", false},
    {"9", KEY_9, '9', "(", false},
    // Symbols, at their US positions. "," and ";" separate keys and are never names.
    {"?", KEY_SLASH, 0, "", true},
    {"/", KEY_SLASH, 191, "?", false},
    {".", KEY_DOT, 190, ">", false},
    {">", KEY_DOT, 0, "", true},
    {"<", KEY_COMMA, 188, "", true},
    {"'", KEY_APOSTROPHE, 222, "\"", false},
    {":", KEY_SEMICOLON, 186, "", true},
    {"]", KEY_RIGHTBRACE, 221, "}", false},
    {"[", KEY_LEFTBRACE, 219, "{", false},
    {"{", KEY_LEFTBRACE, 0, "", true},
    {"}", KEY_RIGHTBRACE, 0, "", true},
    {"-", KEY_MINUS, 189, "_", false},
    {"=", KEY_EQUAL, 187, "+", false},
    {"_", KEY_MINUS, 0, "", true},
    {"+", KEY_EQUAL, 0, "", true},
    {"~", KEY_GRAVE, 0, "", true},
    {"!", KEY_1, 0, "", true},
    {"@", KEY_2, 0, "", true},
    {"#", KEY_3, 0, "", true},
    {"$", KEY_4, 0, "", true},
    {"%", KEY_5, 0, "", true},
    {"^", KEY_6, 0, "", true},
    {"&", KEY_7, 0, "", true},
    {"(", KEY_9, 0, "", true},
    {"*", KEY_8, 0, "", true},
    {")", KEY_0, 0, "", true},
    {"`", KEY_GRAVE, 192, "~", false},
    {"\"", KEY_APOSTROPHE, 0, "", true},
    {"\\", KEY_BACKSLASH, 220, "|", false},
    {"|", KEY_BACKSLASH, 0, "", true},
    // Arrows and modifiers; left and right stay distinct.
    {"UP", KEY_UP, 38, "", false},
    {"DOWN", KEY_DOWN, 40, "", false},
    {"LEFT", KEY_LEFT, 37, "", false},
    {"RIGHT", KEY_RIGHT, 39, "", false},
    {"LSHIFT", KEY_LEFTSHIFT, 16, "", false},
    {"RSHIFT", KEY_RIGHTSHIFT, 0, "", false},
    {"LCTRL", KEY_LEFTCTRL, 17, "", false},
    {"RCTRL", KEY_RIGHTCTRL, 0, "", false},
    {"LALT", KEY_LEFTALT, 18, "", false},
    {"RALT", KEY_RIGHTALT, 0, "", false},
    // Other named keys.
    {"SPACE", KEY_SPACE, 32, "", false},
    {"TAB", KEY_TAB, 9, "", false},
    {"BACKSPACE", KEY_BACKSPACE, 8, "", false},
    {"CAPSLOCK", KEY_CAPSLOCK, 20, "", false},
    {"NUMLOCK", KEY_NUMLOCK, 144, "", false},
    {"SCRLOCK", KEY_SCROLLLOCK, 0, "", false},
    {"INSERT", KEY_INSERT, 45, "", false},
    {"DELETE", KEY_DELETE, 46, "", false},
    {"HOME", KEY_HOME, 36, "", false},
    {"END", KEY_END, 35, "", false},
    {"PGUP", KEY_PAGEUP, 33, "", false},
    {"PGDN", KEY_PAGEDOWN, 34, "", false},
    {"PRNSCR", KEY_SYSRQ, 42, "", false},
    {"PAUSE", KEY_PAUSE, 19, "", false},
    {"ESC", KEY_ESC, 27, "", false},
    {"ENTER", KEY_ENTER, 13, "", false},
    {"NUMENTER", KEY_KPENTER, 0, "", false},
    // Keypad, distinct from the main keys.
    {"NUM0", KEY_KP0, 96, "", false},
    {"NUM1", KEY_KP1, 97, "", false},
    {"NUM2", KEY_KP2, 98, "", false},
    {"NUM3", KEY_KP3, 99, "", false},
    {"NUM4", KEY_KP4, 100, "", false},
    {"NUM5", KEY_KP5, 101, "", false},
    {"NUM6", KEY_KP6, 102, "", false},
    {"NUM7", KEY_KP7, 103, "", false},
    {"NUM8", KEY_KP8, 104, "", false},
    {"NUM9", KEY_KP9, 105, "", false},
    {"NUM+", KEY_KPPLUS, 107, "", false},
    {"NUM-", KEY_KPMINUS, 109, "", false},
    {"NUM*", KEY_KPASTERISK, 106, "", false},
    {"NUM/", KEY_KPSLASH, 111, "", false},
    {"NUM.", KEY_KPDOT, 110, "", false},
    // Function keys.
    {"F1", KEY_F1, 0, "", false},
    {"F2", KEY_F2, 0, "", false},
    {"F3", KEY_F3, 0, "", false},
    {"F4", KEY_F4, 0, "", false},
    {"F5", KEY_F5, 0, "", false},
    {"F6", KEY_F6, 0, "", false},
    {"F7", KEY_F7, 0, "", false},
    {"F8", KEY_F8, 0, "", false},
    {"F9", KEY_F9, 0, "", false},
    {"F10", KEY_F10, 0, "", false},
    {"F11", KEY_F11, 0, "", false},
    {"F12", KEY_F12, 0, "", false},
    // The name of an empty slot: no key.
    {"NONE", 0, 0, "", false},
};

// N is deduced from the array, so the result has exactly one name for each row and there is no
// count to keep up to date. The views point at the rows' string literals, which live as long as
// the program.
template <std::size_t N>
constexpr std::array<std::string_view, N> NamesOf(const KeyInfo (&table)[N]) {
    std::array<std::string_view, N> names{};
    for (std::size_t i = 0; i < N; ++i) names[i] = table[i].name;
    return names;
}

// This has to be a lasting object, because kKeyVocabulary only points at it.
constexpr auto kNames = NamesOf(kKeys);

// A captured key's code names one key: no two rows share a Windows code.
constexpr bool WindowsCodesAreDistinct() {
    // Rows are told apart by address, so that no row is compared with itself, and code 0 is
    // skipped because many rows share it. Giving RSHIFT the 16 that LSHIFT already has, for
    // instance, would make this false and stop the build.
    for (const KeyInfo& key : kKeys)
        for (const KeyInfo& other : kKeys)
            if (&key != &other && key.windowsCode != 0 && key.windowsCode == other.windowsCode)
                return false;
    return true;
}
static_assert(WindowsCodesAreDistinct(), "two key names have one Windows key code");

}  // namespace

// The extern declarations in the header are what make these two constants visible to other source
// files; a const at namespace level is otherwise local to its own.
const std::span<const KeyInfo> kKeyTable = kKeys;
const std::span<const std::string_view> kKeyVocabulary = kNames;

const KeyInfo* FindKey(std::string_view upperCaseName) {
    // The scan goes in table order and the first match wins, so a second row with the same name
    // would appear in the vocabulary but never be found here. The compile-time check covers codes,
    // not names.
    const auto found = std::find_if(kKeyTable.begin(), kKeyTable.end(),
                                    [&](const KeyInfo& key) { return key.name == upperCaseName; });
    return found == kKeyTable.end() ? nullptr : &*found;
}

// "NONE" has a row, so it counts as a name although it types nothing. Code that needs a real key
// must also look at the entry's evdevCode, which is 0 for it.
bool IsKeyName(std::string_view upperCaseName) {
    return FindKey(upperCaseName) != nullptr;
}

}  // namespace zandrel

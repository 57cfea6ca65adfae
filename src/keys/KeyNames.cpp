/*
 * Turns a key event's code and modifier mask into the name used in definitions. Letters and keypad
 * digits are computed from the code; other keys are searched for in a constant table with one row
 * per code. It keeps no state, so the same code and mask give the same name.
 */
#include "keys/KeyNames.h"

#include <array>

namespace zandrel {
namespace {

// The array below has exactly as many rows as its stated length. Change both together: an unfilled
// row would have code 0 and null names, which cannot become a std::string.
struct NamedKey {
    int code;
    const char* name;
    const char* shiftedName;
};

// Every code with a name except the letters and keypad digits, which follow
// from their code. Keys whose name does not change with Shift repeat it.
constexpr std::array<NamedKey, 48> kNamedKeys = {{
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
    {42, "prnscr", "prnscr"},
    {45, "insert", "insert"},
    {46, "delete", "delete"},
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
    {106, "num*", "num*"},
    {107, "num+", "num+"},
    {109, "num-", "num-"},
    {110, "num.", "num."},
    {111, "num/", "num/"},
    {144, "numlock", "numlock"},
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
}};

}  // namespace

std::string KeyNameOf(int keyCode, int shiftMask) {
    // Equality, not a bit test: with Ctrl and Shift (mask 3), code 49 gives "1", not "!".
    const bool shifted = shiftMask == kShiftMask;
    // Letter codes equal ASCII capitals: 67 unshifted is 67 - 65 + 97 = 99, "c".
    if (keyCode >= 'A' && keyCode <= 'Z')
        return std::string(1, static_cast<char>(shifted ? keyCode : keyCode - 'A' + 'a'));
    // Shift is ignored here: 101 gives "num5" under any mask.
    if (keyCode >= 96 && keyCode <= 105) return "num" + std::to_string(keyCode - 96);
    for (const NamedKey& key : kNamedKeys)
        if (key.code == keyCode) return shifted ? key.shiftedName : key.name;
    return "";
}

}  // namespace zandrel

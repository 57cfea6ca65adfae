#include "keys/KeyVocabulary.h"

#include <algorithm>

namespace zandrel {

const std::array<std::string_view, 121> kKeyVocabulary = {
    // Letters and digits.
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    // Symbols. "," and ";" separate keys and are never names.
    "?", "/", ".", ">", "<", "'", ":", "]", "[", "{", "}", "-", "=", "_", "+", "~", "!", "@", "#",
    "$", "%", "^", "&", "(", "*", ")", "`", "\"", "\\", "|",
    // Arrows and modifiers.
    "UP", "DOWN", "LEFT", "RIGHT", "LSHIFT", "RSHIFT", "LCTRL", "RCTRL", "LALT", "RALT",
    // Other named keys.
    "SPACE", "TAB", "BACKSPACE", "CAPSLOCK", "NUMLOCK", "SCRLOCK", "INSERT", "DELETE", "HOME",
    "END", "PGUP", "PGDN", "PRNSCR", "PAUSE", "ESC", "ENTER", "NUMENTER",
    // Keypad.
    "NUM0", "NUM1", "NUM2", "NUM3", "NUM4", "NUM5", "NUM6", "NUM7", "NUM8", "NUM9", "NUM+", "NUM-",
    "NUM*", "NUM/", "NUM.",
    // Function keys.
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    // The name of an empty slot.
    "NONE"};

bool IsKeyName(std::string_view upperCaseName) {
    return std::find(kKeyVocabulary.begin(), kKeyVocabulary.end(), upperCaseName) !=
           kKeyVocabulary.end();
}

}  // namespace zandrel

#pragma once
#include <string>
#include <string_view>

namespace zandrel {

// Windows virtual-key codes that the capture rules treat specially.
inline constexpr int kTabKeyCode = 9;
inline constexpr int kShiftKeyCode = 16;
inline constexpr int kCtrlKeyCode = 17;
inline constexpr int kAltKeyCode = 18;

// Bits of the modifier mask delivered with a key event.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// The key name of a Windows virtual-key code, or "" when the key has none
// (F1-F12, Scroll Lock, Print Screen, the Windows keys, keypad 5 without
// Num Lock...). Only a mask of exactly Shift selects the shifted name; Caps
// Lock plays no part. ";:" is always ":" and ",<" always "<", since ";" and
// "," separate keys in a definition. Code 42 (the Print key) is named
// "prnscr", the vocabulary's name for printing the screen.
// Read from the key table (keys/KeyVocabulary.h).
std::string KeyNameOf(int keyCode, int shiftMask);

// The Windows virtual-key code of the key that types an upper-case key name,
// with or without Shift ("!" and "1" give 49); 0 for a name no captured key
// is given (the function keys, the right-hand modifiers...).
int WindowsCodeOfName(std::string_view upperCaseName);

}  // namespace zandrel

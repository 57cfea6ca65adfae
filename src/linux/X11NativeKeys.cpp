#include "linux/X11NativeKeys.h"

#include <array>
#include <utility>

namespace zandrel {
namespace {

// X keycodes (evdev code + 8) of the keys whose Windows code is given by
// their place on the keyboard rather than by the symbol they type.
constexpr std::array<std::pair<std::uint32_t, int>, 29> kPositionalKeys = {{
    {10, '1'}, {11, '2'}, {12, '3'}, {13, '4'}, {14, '5'},             // top-row digits
    {15, '6'}, {16, '7'}, {17, '8'}, {18, '9'}, {19, '0'}, {20, 189},  // - _
    {21, 187},                                                         // = +
    {34, 219},                                                         // [ {
    {35, 221},                                                         // ] }
    {47, 186},                                                         // ; :
    {48, 222},                                                         // ' "
    {49, 192},                                                         // ` ~
    {51, 220},                                                         // \ |
    {59, 188},                                                         // , <
    {60, 190},                                                         // . >
    {61, 191},                                                         // / ?
    {94, 226},             // the extra key of ISO keyboards
    {50, 16},  {62, 16},   // Shift (their second level is not Shift)
    {37, 17},  {105, 17},  // Ctrl
    {64, 18},  {108, 18},  // Alt (Shift+Alt types Meta)
    {135, 93},             // Menu
}};

constexpr std::uint32_t kBreakKeysym = 0xff6b;  // Ctrl+Pause

}  // namespace

int X11NativeKeys::PlacedKeyCode(std::uint32_t nativeScanCode,
                                 std::uint32_t nativeVirtualKey) const {
    for (const auto& [keycode, code] : kPositionalKeys)
        if (keycode == nativeScanCode) return code;
    if (nativeVirtualKey == kBreakKeysym) return 3;
    return 0;
}

}  // namespace zandrel

#include "linux/X11NativeKeys.h"

#include <linux/input-event-codes.h>

#include <array>
#include <utility>

#include "keys/KeyVocabulary.h"

namespace zandrel {
namespace {

// The X keycode of an evdev key.
constexpr std::uint32_t kEvdevToX = 8;

// The keys whose Windows code is given by their place on the keyboard rather
// than by the symbol they type, besides those of the key table's characters:
// the modifiers of both hands (Shift's second level is not Shift; Shift+Alt
// types Meta), Menu and the extra key of ISO keyboards.
constexpr std::array<std::pair<std::uint32_t, int>, 8> kPlacedKeys = {{
    {KEY_LEFTSHIFT, 16},
    {KEY_RIGHTSHIFT, 16},
    {KEY_LEFTCTRL, 17},
    {KEY_RIGHTCTRL, 17},
    {KEY_LEFTALT, 18},
    {KEY_RIGHTALT, 18},
    {KEY_COMPOSE, 93},
    {KEY_102ND, 226},
}};

constexpr std::uint32_t kBreakKeysym = 0xff6b;  // Ctrl+Pause

// The top-row digits and the punctuation keys: the key table's one-character
// names other than letters, each with the Windows code of its key.
int PlacedCharacterKey(std::uint32_t evdevCode) {
    for (const KeyInfo& key : kKeyTable) {
        if (key.windowsCode == 0 || key.name.size() != 1 || key.evdevCode != evdevCode) continue;
        const char c = key.name[0];
        if (c < 'A' || c > 'Z') return key.windowsCode;
    }
    return 0;
}

}  // namespace

int X11NativeKeys::PlacedKeyCode(std::uint32_t nativeScanCode,
                                 std::uint32_t nativeVirtualKey) const {
    if (nativeScanCode >= kEvdevToX) {
        const std::uint32_t evdevCode = nativeScanCode - kEvdevToX;
        if (const int code = PlacedCharacterKey(evdevCode)) return code;
        for (const auto& [key, code] : kPlacedKeys)
            if (key == evdevCode) return code;
    }
    if (nativeVirtualKey == kBreakKeysym) return 3;
    return 0;
}

}  // namespace zandrel

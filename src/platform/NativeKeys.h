#pragma once
#include <cstdint>

namespace zandrel {

// What the display server itself says about a key event. Some Windows key
// codes are given by the key's place on the keyboard rather than by the
// symbol it types (Shift+1 is the code of "1"), and only the server's own
// key numbers tell the place.
class NativeKeys {
  public:
    virtual ~NativeKeys() = default;
    // The Windows virtual-key code of the key with this native scan code and
    // virtual key when its place decides it (top-row digits, punctuation, the
    // modifier keys, Ctrl+Pause); 0 when the symbol it types decides it.
    virtual int PlacedKeyCode(std::uint32_t nativeScanCode,
                              std::uint32_t nativeVirtualKey) const = 0;
};

}  // namespace zandrel

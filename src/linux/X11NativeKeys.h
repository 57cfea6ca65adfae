#pragma once
#include "platform/NativeKeys.h"

namespace zandrel {

// X11's key numbers: the native scan code is the X keycode (evdev code + 8),
// the native virtual key the keysym.
class X11NativeKeys : public NativeKeys {
  public:
    int PlacedKeyCode(std::uint32_t nativeScanCode, std::uint32_t nativeVirtualKey) const override;
};

}  // namespace zandrel

#pragma once
#include "platform/NativeKeys.h"

namespace zandrel::test {

// Key events as Qt Test makes them carry no native key numbers: every code
// comes from the symbol the key types.
class NoNativeKeys : public NativeKeys {
  public:
    int PlacedKeyCode(std::uint32_t, std::uint32_t) const override { return 0; }
};

}  // namespace zandrel::test

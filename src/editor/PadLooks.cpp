#include "editor/PadLooks.h"

#include <array>

namespace zandrel {
namespace {

// Both SNES pads share one picture, and so one look.
const PadLook kSnesLook = {
    {185, 153, 13, 13}, {201, 153, 93, 37}, "Arial", "Liberation Sans", 9.75, false,
    QColor(93, 89, 99)};

const std::array<PadLook, 3> kLooks = {{
    kSnesLook,
    kSnesLook,
    {{209, 97, 13, 16},
     {225, 94, 96, 39},
     "Century Gothic",
     "URW Gothic",
     11.25,
     true,
     QColor(150, 170, 159)},
}};

}  // namespace

const PadLook& LookOf(Pad pad) {
    return kLooks[static_cast<std::size_t>(PadIndex(pad))];
}

}  // namespace zandrel

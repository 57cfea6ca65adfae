#pragma once
#include <QColor>
#include <QRect>

#include "profile/SlotNames.h"

namespace zandrel {

// How the editor window places and draws each pad's enable box and its label,
// one row per pad in the pad table's order. The two SNES pads share one place:
// only the shown pad's box and label are visible.
struct PadLook {
    QRect box;
    QRect label;
    // The label's bold italic font, and the free font of the same cut where
    // the system lacks the first.
    const char* family;
    const char* familyStandIn;
    double points;
    bool wordWrap;
    QColor color;
};

const PadLook& LookOf(Pad pad);

}  // namespace zandrel

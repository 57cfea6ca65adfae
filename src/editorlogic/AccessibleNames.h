#pragma once
#include <string>
#include <string_view>

#include "profile/SlotNames.h"

namespace zandrel {

// Names that screen readers speak for controls that show no caption of their
// own, where the name follows a rule. The windows set them as accessible
// names; nothing visible changes.

// "SNES Pad 1", "SNES Pad 2" or "SideWinder".
const char* PadLongName(Pad pad);

// The four pad selector buttons of the editor and of Quick Set. They show
// only a picture, and the one of what is shown is disabled, which a screen
// reader would only call unavailable: the name says it is the one shown.
enum class PadSelectorButton { SnesKind, SideWinder, SnesPad1, SnesPad2 };
std::string PadSelectorAccessibleName(PadSelectorButton selector, bool shown);

// What a button that opens Select Key for a slot says about the slot's keys:
// "Set to ctrl,q. Click to change it.", or "Not set. Click to set it." for an
// empty slot or "none".
std::string KeysAccessibleDescription(std::string_view keys);

// Quick Set row `row`: its field is named after its label without the colon
// ("Up"), its Clear button after the field ("Clear Up").
std::string QuickSetFieldAccessibleName(int row);
std::string QuickSetClearAccessibleName(int row);

// Select Key's capture box is emptied after every key, and the focus stays
// in it: its name carries the definition built so far, so that a screen
// reader tells what each key added without leaving the box.
std::string CaptureBoxAccessibleName(std::string_view definition);

}  // namespace zandrel

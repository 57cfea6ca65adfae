#pragma once
#include <span>
#include <string_view>

#include "profile/Settings.h"
#include "profile/SlotNames.h"

namespace zandrel {

// Everything that differs between the three pads, one row each.
struct PadRow {
    Pad pad;
    std::string_view suffix;  // of its SlotNames: "", "2", "3"
    // The buttons in file order, and those that may be shift keys (upper case).
    std::span<const std::string_view> buttons;
    std::span<const std::string_view> shiftKeys;
    // The buttons in the order the validator checks them (its diagonals follow).
    std::span<const std::string_view> checkOrder;
    const char* section;      // its section header in a profile file: "[SNES]"
    const char* padType;      // the setting "PadType" that shows it first: "1", "2", "3"
    const char* circuitsKey;  // its key in section [Pads] of the companion's Circuits.ini

    // Its settings: the enable box, the skin (whose default is the picture
    // shown when the chosen one cannot be) and the label colour.
    const YesNoSetting* enabled;
    const TextSetting* skin;
    const ColorSetting* fontColor;

    const char* statusName;  // panel 4 of the status bar: "SNES 1"
    const char* longName;    // "SNES Pad 1": Options' start pads, screen readers (PadLongName)
    const char* enableBox;   // the enable box, its label and the label's caption
    const char* enableLabel;
    const char* enableCaption;
    const char* shiftsCaption;   // the shift-keys dialog: "Pad 1 Shift Keys"
    const char* shiftsFormName;  // "frmShifts"
};

const PadRow& RowOf(Pad pad);
// The pad numbered 1 to 3 (PadNumber); any other number is the SideWinder.
Pad PadNumbered(int number);

}  // namespace zandrel

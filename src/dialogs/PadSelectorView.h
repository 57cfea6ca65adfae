#pragma once

class QAbstractButton;

namespace zandrel {

class PadSelector;

// The four picture buttons that choose the pad shown, in the editor and in
// Quick Set.
struct PadSelectorButtons {
    QAbstractButton* snesKind;    // cmdSNES
    QAbstractButton* sideWinder;  // cmdSW
    QAbstractButton* snesPad1;    // cmdSNES2
    QAbstractButton* snesPad2;    // cmdSNES1
};

// Shows the selector on its buttons: the one of what is shown is disabled
// and named for screen readers as the one shown; the two SNES pad buttons
// show only while a SNES pad is.
void ShowPadSelector(const PadSelector& pads, const PadSelectorButtons& buttons);

}  // namespace zandrel

#pragma once
#include <span>
#include <string>
#include <string_view>

#include "profile/SlotNames.h"

namespace zandrel {

class Session;

// The shift-keys dialogs frmShifts (SNES Pad 1), frmShifts2 (SNES Pad 2) and
// frmShifts3 (SideWinder): one set of rules, three pads.

// "Pad 1 Shift Keys", "Pad 2 Shift Keys", "SideWinder Shift Keys".
std::string_view ShiftsCaption(Pad pad);
// "frmShifts", "frmShifts2", "frmShifts3".
std::string_view ShiftsFormName(Pad pad);
// The buttons of the pad that may be shift keys, in upper case.
std::span<const std::string_view> ValidShiftKeys(Pad pad);

// What the two boxes show on opening: the pad's number in plain decimal and
// its list as stored.
std::string ShiftsNumberText(const Session& session, Pad pad);
const std::string& ShiftsListText(const Session& session, Pad pad);

// OK: checks the list (blanks removed, upper case, items separated by ";")
// against the pad's valid shift keys and against the number the number box
// starts with. The first fault is shown in a message box and false returned
// with nothing stored. Otherwise the number and the list as typed are stored,
// ProfileChanged is set when either differs from what was stored, and true
// is returned: the dialog closes.
bool ShiftsOk(Session& session, Pad pad, std::string_view numberText, std::string_view listText);

}  // namespace zandrel

#pragma once
#include <functional>

#include "profile/SlotNames.h"

class QWidget;

namespace zandrel {

class Session;

// The editing dialogs, each shown modally over parent.

// frmQuickSet: sets all buttons of the pads from the keyboard; writes back on Okay.
void ShowQuickSetDialog(Session& session, QWidget* parent);

// frmShifts, frmShifts2 or frmShifts3: the shift keys of one pad.
void ShowShiftsDialog(Session& session, QWidget* parent, Pad pad);

// frmDiags: the four diagonals of the pad the editor shows. A Set button sets
// EditSlot and calls selectKey, which shows the Select Key dialog for it.
void ShowDiagonalsDialog(Session& session, QWidget* parent, std::function<void()> selectKey);

}  // namespace zandrel

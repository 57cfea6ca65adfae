#pragma once
#include "profile/SlotNames.h"

namespace zandrel {

class Session;

// Clicks on the pads' selector buttons and enable boxes.

// The pad selector buttons: cmdSNES (SNES kind), cmdSW (SideWinder),
// cmdSNES2 (SNES pad 1) and cmdSNES1 (SNES pad 2).
void ClickSnesKind(Session& session);
void ClickSideWinder(Session& session);
void ClickSnesPad1(Session& session);
void ClickSnesPad2(Session& session);
// Shows the pad as its buttons do: the kind's button, then an SNES pad's own.
void ClickPad(Session& session, Pad pad);

// An enable box clicked into the given state, or its label clicked (toggle).
void ClickPadEnable(Session& session, Pad pad, bool ticked);
void ClickPadLabel(Session& session, Pad pad);

}  // namespace zandrel

#pragma once
#include <string>

#include "profile/SlotNames.h"

namespace zandrel {

class Session;

// The Diagonals dialog frmDiags works on the pad the editor shows, decided
// afresh every time.

// The text of a diagonal's label: the stored definition of that diagonal of
// the pad shown, unchanged ("none" included).
std::string DiagonalLabelText(const Session& session, Diagonal which);

// A Set button: EditSlot becomes the SlotName of that diagonal of the pad
// shown ("DownRight", "DownRight2" or "DownRight3"), ready for Select Key.
void BeginDiagonalEdit(Session& session, Diagonal which);

}  // namespace zandrel

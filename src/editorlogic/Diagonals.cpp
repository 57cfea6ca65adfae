/*
 * Looks up a diagonal of the pad shown at the time of the call, either for its label text or as
 * the slot name to edit.
 */
#include "editorlogic/Diagonals.h"

#include "session/Session.h"

namespace zandrel {

std::string DiagonalLabelText(const Session& session, Diagonal which) {
    return session.profile.DiagonalOf(session.editor.pads.ShownPad(), which);
}

void BeginDiagonalEdit(Session& session, Diagonal which) {
    session.shared.EditSlot =
        SlotNameOf(session.editor.pads.ShownPad(), kDiagonals[static_cast<int>(which)]);
}

}  // namespace zandrel

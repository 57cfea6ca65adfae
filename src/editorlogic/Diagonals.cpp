#include "editorlogic/Diagonals.h"

#include "session/Session.h"

namespace zandrel {

Pad DiagonalsPad(const EditorState& editor) {
    if (editor.cmdSNESEnabled) return Pad::Side;
    // cmdSNES2 (which selects pad 1) is enabled while pad 2 is shown.
    return editor.cmdSNES2Enabled ? Pad::Snes2 : Pad::Snes1;
}

std::string DiagonalLabelText(const Session& session, Diagonal which) {
    return session.profile.DiagonalOf(DiagonalsPad(session.editor), which);
}

void BeginDiagonalEdit(Session& session, Diagonal which) {
    session.shared.EditSlot =
        SlotNameOf(DiagonalsPad(session.editor), kDiagonals[static_cast<int>(which)]);
}

}  // namespace zandrel

/*
 * Applies run-option clicks to the profile; a label click passes the opposite state to its box's
 * function, so both have the same effects.
 */
#include "editorlogic/RunOptions.h"

#include "session/Session.h"

namespace zandrel {

void ClickAutoProg(Session& session, bool ticked) {
    session.profile.autoProg = ticked;
    // Set even when `ticked` equals the state already held.
    session.profile.changed = true;
}

void ClickAutoProgLabel(Session& session) {
    ClickAutoProg(session, !session.profile.autoProg);
}

void ClickBat(Session& session, bool ticked) {
    session.profile.runBat = ticked;
}

void ClickBatLabel(Session& session) {
    ClickBat(session, !session.profile.runBat);
}

bool ProgramFieldsEnabled(const Session& session) {
    return session.editor.dosLayout || session.profile.autoProg;
}

}  // namespace zandrel

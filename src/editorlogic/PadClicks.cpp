/*
 * Turns clicks on the pad selectors and enable boxes into changes of the session. The selectors
 * all end in ShowPad, which picks the pad first and then reloads skins and label colours, while
 * the enable clicks write the pad's setting and mark the profile changed.
 */
#include "editorlogic/PadClicks.h"

#include "editorlogic/Skins.h"
#include "profile/PadTable.h"
#include "session/Session.h"

namespace zandrel {

namespace {

// Shows a pad with its skin and label colour.
void ShowPad(Session& session, Pad pad) {
    session.editor.pads.Show(pad);
    LoadPadSkins(session);
    LoadPadFontColors(session);
}

}  // namespace

void ClickSnesKind(Session& session) {
    ShowPad(session, session.editor.pads.LastSnesPad());
}

void ClickSideWinder(Session& session) {
    ShowPad(session, Pad::Side);
}

void ClickSnesPad1(Session& session) {
    ShowPad(session, Pad::Snes1);
}

void ClickSnesPad2(Session& session) {
    ShowPad(session, Pad::Snes2);
}

void ClickPad(Session& session, Pad pad) {
    if (pad == Pad::Side) return ClickSideWinder(session);
    // Shows the last SNES pad for a moment, then the one asked for.
    ClickSnesKind(session);
    ShowPad(session, pad);
}

void ClickPadEnable(Session& session, Pad pad, bool ticked) {
    session.config().WriteYes(*RowOf(pad).enabled, ticked);
    // Set even when the box already had this state.
    session.profile.changed = true;
}

void ClickPadLabel(Session& session, Pad pad) {
    ClickPadEnable(session, pad, !session.PadEnabled(pad));
}

}  // namespace zandrel

#include "editorlogic/Editor.h"

#include <cctype>

#include "files/ProfileList.h"
#include "profile/Files.h"
#include "profile/PadTable.h"
#include "profile/Paths.h"
#include "profile/Settings.h"
#include "profile/Text.h"
#include "session/Mode.h"
#include "session/Session.h"

namespace zandrel {

void ModeClick(Session& session) {
    session.shared.CurrentProfilePath = session.ProgramFile(DefaultProfileName(FlipMode(session)));
    session.shared.SkipProfileLoad = true;
    RefreshDir(session);
    session.shared.SkipProfileLoad = false;
}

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
    ClickSnesKind(session);
    ShowPad(session, pad);
}

void ClickPadEnable(Session& session, Pad pad, bool ticked) {
    session.config().WriteYes(*RowOf(pad).enabled, ticked);
    session.profile.changed = true;
}

void ClickPadLabel(Session& session, Pad pad) {
    ClickPadEnable(session, pad, !session.PadEnabled(pad));
}

void ClickAutoProg(Session& session, bool ticked) {
    session.profile.autoProg = ticked;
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

void LoadPadSkins(Session& session) {
    EditorState& editor = session.editor;
    const Pad pad = editor.pads.ShownPad();
    const std::string skins = session.ProgramFile("Skins") + kPathSeparator;
    std::string path = ShortPathOf(skins + session.config().Text(*RowOf(pad).skin));
    // A missing skin falls back to the pad's own default picture, and so does
    // one that the window cannot decode; without either the window stays black.
    std::string fallback = skins + RowOf(pad).skin->defaultText;
    if (!FileExists(fallback)) fallback.clear();
    if (!FileExists(path)) path = fallback;
    editor.skinPath = path;
    editor.skinFallbackPath = fallback == path ? "" : fallback;
}

void LoadPadFontColors(Session& session) {
    session.editor.labelColor = session.config()
                                    .Color(*RowOf(session.editor.pads.ShownPad()).fontColor)
                                    .value_or(DefaultLabelColor());
}

std::uint32_t DefaultLabelColor() {
    return ParseColorNumber(setting::kDefaultFontColor).value_or(0);
}

void LoadQuickButtonCaptions(Session& session) {
    for (int i = 0; i < 4; ++i)
        session.editor.quickButtons[i].caption = session.config().Text(setting::QB[i]);
}

}  // namespace zandrel

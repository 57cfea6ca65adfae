#include "editorlogic/Skins.h"

#include "profile/Files.h"
#include "profile/PadTable.h"
#include "profile/Paths.h"
#include "profile/Settings.h"
#include "session/Session.h"

namespace zandrel {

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

}  // namespace zandrel

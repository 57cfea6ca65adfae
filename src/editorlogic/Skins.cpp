#include "editorlogic/Skins.h"

#include "profile/Files.h"
#include "profile/PadTable.h"
#include "profile/Paths.h"
#include "profile/Settings.h"
#include "session/Session.h"

namespace zandrel {

SkinPaths SkinPathsOf(const Session& session, Pad pad) {
    const std::string skins = session.ProgramFile("Skins") + kPathSeparator;
    std::string path = ShortPathOf(skins + session.config().Text(*RowOf(pad).skin));
    // A missing skin falls back to the pad's own default picture, and so does
    // one that the window cannot decode; without either the window stays black.
    std::string fallback = skins + RowOf(pad).skin->defaultText;
    if (!FileExists(fallback)) fallback.clear();
    if (!FileExists(path)) path = fallback;
    return {path, fallback == path ? "" : fallback};
}

void LoadPadSkins(Session& session) {
    EditorState& editor = session.editor;
    SkinPaths paths = SkinPathsOf(session, editor.pads.ShownPad());
    editor.skinPath = std::move(paths.skin);
    editor.skinFallbackPath = std::move(paths.fallback);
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

#include "session/Mode.h"

#include "platform/SettingsKeys.h"
#include "session/Session.h"

namespace zandrel {
namespace {

struct CaptionSwap {
    const char* from;
    const char* to;
    const char* tooltip;
};

// Applies one caption rule of a mode layout to all four quick buttons.
void SwapQuickButtons(EditorState& editor, const CaptionSwap& swap) {
    for (auto& button : editor.quickButtons) {
        if (button.caption != swap.from) continue;
        button.caption = swap.to;
        button.tooltip = swap.tooltip;
    }
}

}  // namespace

Mode FlipMode(Session& session) {
    EditorState& editor = session.editor;
    if (session.config().StoredMode() == Mode::Dos) {
        editor.dosLayout = false;
        SwapQuickButtons(editor,
                         {"9X Mode", "Dos Mode", "Change to SNESKey(sneskey for dos) Mode"});
        SwapQuickButtons(editor,
                         {"Run Program", "Open in SNESKey 9X", "Open the file in SNESKey9x"});
        session.config().StoreMode(Mode::NineX);
        return Mode::NineX;
    }
    editor.dosLayout = true;
    SwapQuickButtons(editor,
                     {"Dos Mode", "9X Mode", "Change to SNESKey9X(sneskey for windows) Mode"});
    SwapQuickButtons(editor, {"Open in SNESKey 9X", "Run Program", "Run the Program"});
    session.config().StoreMode(Mode::Dos);
    return Mode::Dos;
}

void ModeLoad(Session& session) {
    FlipMode(session);
}

}  // namespace zandrel

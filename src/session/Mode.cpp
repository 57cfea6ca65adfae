#include "session/Mode.h"

#include "profile/Settings.h"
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

// Lays the editor out for a mode: its run controls and quick-button captions.
void ApplyModeLayout(EditorState& editor, Mode mode) {
    if (mode == Mode::NineX) {
        editor.dosLayout = false;
        SwapQuickButtons(editor,
                         {"9X Mode", "Dos Mode", "Change to SNESKey(sneskey for dos) Mode"});
        SwapQuickButtons(editor,
                         {"Run Program", "Open in SNESKey 9X", "Open the file in SNESKey9x"});
        return;
    }
    editor.dosLayout = true;
    SwapQuickButtons(editor,
                     {"Dos Mode", "9X Mode", "Change to SNESKey9X(sneskey for windows) Mode"});
    SwapQuickButtons(editor, {"Open in SNESKey 9X", "Run Program", "Run the Program"});
}

}  // namespace

Mode FlipMode(Session& session) {
    const Mode mode = session.config().StoredMode() == Mode::Dos ? Mode::NineX : Mode::Dos;
    ApplyModeLayout(session.editor, mode);
    session.config().StoreMode(mode);
    return mode;
}

void LayOutStoredMode(Session& session) {
    const Mode stored = session.config().StoredMode();
    const Mode mode = stored == Mode::Dos ? Mode::Dos : Mode::NineX;
    ApplyModeLayout(session.editor, mode);
    if (stored != mode) session.config().StoreMode(mode);
}

void ModeLoad(Session& session) {
    FlipMode(session);
}

}  // namespace zandrel

#include "session/Mode.h"

#include "profile/CommandTable.h"
#include "profile/Settings.h"
#include "session/Session.h"

namespace zandrel {
namespace {

// Lays the editor out for a mode: its run controls, and the quick buttons
// whose caption the other layout shows take their word's caption in this one.
void ApplyModeLayout(EditorState& editor, Mode mode) {
    const bool dos = mode != Mode::NineX;
    editor.dosLayout = dos;
    const CaptionLayout other = dos ? CaptionLayout::NineX : CaptionLayout::Dos;
    for (auto& button : editor.quickButtons) {
        const QuickCaption* shown = FindQuickCaption(button.caption).quick;
        if (!shown || shown->layout != other) continue;
        const QuickCaption* taken = QuickCaptionOfWord(shown->word, dos);
        button.caption = taken->caption;
        button.tooltip = taken->flipTooltip;
    }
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
    // Writes only when the stored mode was neither DOS nor 9X and has just been turned into 9X.
    if (stored != mode) session.config().StoreMode(mode);
}

void ModeLoad(Session& session) {
    FlipMode(session);
}

}  // namespace zandrel

/*
 * Ties the quick buttons to the command table through their captions alone: loading sets the
 * captions from the settings, and the command and tooltip are looked up from the caption each time
 * they are needed.
 */
#include "editorlogic/QuickButtons.h"

#include "editorlogic/StatusBar.h"
#include "profile/Settings.h"
#include "session/Session.h"

namespace zandrel {

std::optional<Command> QuickButtonCommand(std::string_view caption) {
    const QuickCaptionRow found = FindQuickCaption(caption);
    if (!found.row) return std::nullopt;
    return found.row->command;
}

const char* QuickButtonHoverTooltip(std::string_view caption) {
    const QuickCaptionRow found = FindQuickCaption(caption);
    return found.quick ? found.quick->hoverTooltip : nullptr;
}

// A caption without a tooltip of its own leaves the button's earlier one, which the status bar
// then shows.
void HoverQuickButton(EditorState& editor, int index) {
    QuickButton& button = editor.quickButtons.at(index);
    if (const char* tooltip = QuickButtonHoverTooltip(button.caption)) button.tooltip = tooltip;
    ShowHelpText(editor.status, button.tooltip);
}

void LoadQuickButtonCaptions(Session& session) {
    for (int i = 0; i < 4; ++i)
        session.editor.quickButtons[i].caption = session.config().Text(setting::QB[i]);
}

}  // namespace zandrel

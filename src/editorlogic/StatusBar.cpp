/*
 * Switches the status bar between its panels and a single text, setting the style flag together
 * with the new text.
 */
#include "editorlogic/StatusBar.h"

namespace zandrel {

void ShowPanels(StatusBarState& status, std::string button, std::string pad, std::string keys) {
    status.panels = true;
    // Indexes count from 0, so index 1 is panel 2.
    status.panelText[1] = std::move(button);
    status.panelText[3] = std::move(pad);
    status.panelText[5] = std::move(keys);
}

void ShowHelpText(StatusBarState& status, std::string text) {
    status.panels = false;
    status.text = std::move(text);
}

void ShowDefaultHelp(StatusBarState& status) {
    ShowHelpText(status, kDefaultHelpText);
}

}  // namespace zandrel

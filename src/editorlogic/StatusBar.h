#pragma once
#include <string>

#include "session/EditorState.h"

namespace zandrel {

// Panel style: panels 2, 4 and 6 get the button, the pad and the keys;
// panels 1, 3 and 5 keep their captions.
void ShowPanels(StatusBarState& status, std::string button, std::string pad, std::string keys);
// Single-text style with the given text.
void ShowHelpText(StatusBarState& status, std::string text);
// Single-text style with the general hint.
void ShowDefaultHelp(StatusBarState& status);

}  // namespace zandrel

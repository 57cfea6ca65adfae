#pragma once
#include <optional>
#include <string_view>

#include "profile/CommandTable.h"
#include "profile/SlotNames.h"
#include "session/EditorState.h"

namespace zandrel {

class Session;

// The quick-button captions are the commands' rows (profile/CommandTable.h).
// The command of a quick button's caption, compared exactly (letter case
// included); nothing for any other caption.
std::optional<Command> QuickButtonCommand(std::string_view caption);
// The tooltip a quick button takes on mouse-over for its caption; nullptr
// for any other caption (the tooltip stays).
const char* QuickButtonHoverTooltip(std::string_view caption);

// Sets the quick buttons' captions from QB0..QB3 (start-up, Options' OK).
void LoadQuickButtonCaptions(Session& session);

// Mouse over quick button `index` (0..3): its tooltip follows its caption and
// the status bar shows that tooltip as a single text.
void HoverQuickButton(EditorState& editor, int index);

}  // namespace zandrel

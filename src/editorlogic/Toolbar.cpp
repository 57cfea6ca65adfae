/*
 * Builds the toolbar's layout at compile time from the command table and finds the hint for a
 * pointer position. The layout is checked during compilation, so the lookup can turn a position's
 * number straight into an index into the caller's extents. Both public functions read the same
 * constant table and keep no state.
 */
#include "editorlogic/Toolbar.h"

#include "session/EditorState.h"

namespace zandrel {
namespace {

constexpr ToolbarPosition Button(int number, Command command) {
    const ToolbarText& button = RowOf(command).toolbar;
    return {number, command, button.tooltip, button.icon, button.text};
}
constexpr ToolbarPosition Separator(int number) {
    // Empty strings, not null: the compile-time check below rejects a null text.
    return {number, std::nullopt, "", "", ""};
}

constexpr ToolbarPosition kPositions[] = {
    Button(1, Command::New),
    Button(2, Command::Open),
    Button(3, Command::SaveAs),
    Button(4, Command::QuickSave),
    Separator(5),
    Button(6, Command::Run),
    Separator(7),
    Button(8, Command::Validate),
    Separator(9),
    Button(10, Command::ChangeMode),
    Separator(11),
    Button(12, Command::ProgramLocations),
    Button(13, Command::Options),
    Separator(14),
    Button(15, Command::AboutModal),
    Button(16, Command::Exit),
};

// Positions are numbered in order, and each button is of a command that has one.
static_assert([] {
    int number = 0;
    for (const ToolbarPosition& position : kPositions)
        if (position.number != ++number || !position.tooltip || !position.icon || !position.text)
            return false;
    return true;
}());

}  // namespace

std::span<const ToolbarPosition> ToolbarPositions() {
    return kPositions;
}

std::string ToolbarHoverText(std::span<const Extent> extents, int x) {
    for (const ToolbarPosition& position : kPositions) {
        const std::size_t index = static_cast<std::size_t>(position.number - 1);
        // With 5 extents, position 6 has index 5 and is skipped, so a short list is never read
        // past its end.
        if (position.separator() || index >= extents.size()) continue;
        const Extent& extent = extents[index];
        // Extents 0+20 and 20+20 share x = 20; the earlier position wins.
        if (extent.left <= x && x <= extent.left + extent.width) return position.tooltip;
    }
    return kDefaultHelpText;
}

}  // namespace zandrel

/*
 * Holds the fixed toolbar layout and finds the help text for a pointer position. The table
 * supplies both the layout handed to callers and the tooltips for hovering, where each entry's
 * number picks its extent from the caller's list.
 */
#include "editorlogic/Toolbar.h"

#include <array>

#include "session/EditorState.h"

namespace zandrel {
namespace {

// The command is only a filler, so a caller must test the separator flag before using it.
constexpr ToolbarPosition Separator(int number) {
    return {number, true, Command::New, "", "", ""};
}

constexpr std::array<ToolbarPosition, 16> kPositions = {{
    {1, false, Command::New, "Click on this to make a new profile.", "document-new", "New"},
    {2, false, Command::Open, "Click this to open a profile.", "document-open", "Open"},
    {3, false, Command::SaveAs, "Click this to save a profile.", "document-save-as", "Save As"},
    {4, false, Command::QuickSave, "Click this to save a profile with current name.",
     "document-save", "Save"},
    Separator(5),
    {6, false, Command::Run, "Click this to Run current profile.", "media-playback-start", "Run"},
    Separator(7),
    {8, false, Command::Validate, "Click this to Validate Current Profile.", "dialog-ok",
     "Validate"},
    Separator(9),
    {10, false, Command::ChangeMode, "Click this to Switch mode between DOS/9X.", "view-refresh",
     "Mode"},
    Separator(11),
    {12, false, Command::ProgramLocations, "Click this to Set Program Location.", "folder",
     "Locations"},
    {13, false, Command::Options, "Click this to Select Options.", "preferences-system", "Options"},
    Separator(14),
    {15, false, Command::AboutModal, "Click this to see the about box.", "help-about", "About"},
    {16, false, Command::Exit, "Click This to Exit Zandrel.", "application-exit", "Exit"},
}};

}  // namespace

std::span<const ToolbarPosition> ToolbarPositions() {
    return kPositions;
}

std::string ToolbarHoverText(std::span<const Extent> extents, int x) {
    for (const ToolbarPosition& position : kPositions) {
        // Position numbers start at 1 and extents at 0, so position 6 reads extent 5.
        const std::size_t index = static_cast<std::size_t>(position.number - 1);
        // Positions without a supplied extent are passed over, so a short list is never read past
        // its end.
        if (position.separator || index >= extents.size()) continue;
        const Extent& extent = extents[index];
        // Both edges count: left 0 and width 24 hold x from 0 to 24. If the next button starts at
        // 24, the earlier one wins there.
        if (extent.left <= x && x <= extent.left + extent.width) return position.tooltip;
    }
    return kDefaultHelpText;
}

}  // namespace zandrel

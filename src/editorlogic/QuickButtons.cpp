/*
 * Looks up a quick button's command and hover tooltip by its caption in one fixed table. Both
 * lookups share the same exact-match search, so a caption that is not listed gets neither.
 * Hovering first refreshes the tooltip stored in the button from the table, then hands that text
 * to the status bar, which switches to its single-text style.
 */
#include "editorlogic/QuickButtons.h"

#include <array>

#include "editorlogic/StatusBar.h"

namespace zandrel {
namespace {

struct QuickButtonRule {
    std::string_view caption;
    Command command;
    const char* tooltip;
};

// The array's count has to grow with the rows. A count set too high would add rows with an empty
// caption and a null tooltip, and a button without a caption would then match one of them.
constexpr std::array<QuickButtonRule, 16> kRules = {{
    {"About", Command::AboutModeless, "View the Nifty About Box"},
    {"Exit", Command::Exit, "Exit Zandrel"},
    {"Load Settings", Command::Open, "Load a profile"},
    {"9X Mode", Command::ChangeMode, "Switch to SNESKey9X(SNESKey for Windows mode)"},
    {"Dos Mode", Command::ChangeMode, "Switch to SNESKey(SNESKey for DOS mode)"},
    {"New", Command::New, "Make a new Profile"},
    {"Options", Command::Options, "Setup Zandrel's Options"},
    {"Program Locations", Command::ProgramLocations, "Setup the Program Locations"},
    {"Quick Save", Command::QuickSave, "Save profile under the current name."},
    {"Quick Set", Command::QuickSet, "Quickly Setup this profiles buttons."},
    {"Run Program", Command::RunDos, "Run the current profile."},
    {"Open in SNESKey 9X", Command::Open9X, "Open the current profile in SNESKey9X"},
    {"Save Settings", Command::QuickSave, "Save these settings"},
    {"Set Diaganols", Command::Diagonals, "Setup the Diaganols(IE. Up&Left)"},
    {"Set Shifts", Command::ShiftsShownPad, "Set the shift buttons."},
    {"Validate", Command::Validate, "Validate the current profile."},
}};

// The pointer leads into the constant table, so it stays valid for the whole run.
const QuickButtonRule* RuleOf(std::string_view caption) {
    for (const auto& rule : kRules)
        if (rule.caption == caption) return &rule;
    return nullptr;
}

}  // namespace

std::optional<Command> QuickButtonCommand(std::string_view caption) {
    const auto* rule = RuleOf(caption);
    if (!rule) return std::nullopt;
    return rule->command;
}

const char* QuickButtonHoverTooltip(std::string_view caption) {
    const auto* rule = RuleOf(caption);
    return rule ? rule->tooltip : nullptr;
}

void HoverQuickButton(EditorState& editor, int index) {
    QuickButton& button = editor.quickButtons.at(index);
    // For a caption outside the table, the tooltip stored earlier is kept and shown below.
    if (const char* tooltip = QuickButtonHoverTooltip(button.caption)) button.tooltip = tooltip;
    ShowHelpText(editor.status, button.tooltip);
}

}  // namespace zandrel

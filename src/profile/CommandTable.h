#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace zandrel {

// Every command that a menu item, a toolbar position, a quick button, an
// editor button, a hot spot or a tray item can start. Each has one row in
// kCommands below; its handler is editorlogic/Commands.h's RunCommand.
enum class Command {
    New,
    Open,
    SaveAs,
    QuickSave,
    CreateLauncher,  // a desktop entry that runs the profile as /R /C does
    ChooseProgram,
    Run,  // RunDos in mode "Dos", Open9X in any other mode
    RunDos,
    Open9X,
    Close9X,
    Validate,
    ChangeMode,
    ProgramLocations,
    Options,
    PadSetup,  // teach Zandrel a pad: its buttons and which pad it plays
    AboutModal,
    AboutModeless,
    QuickSet,
    Diagonals,
    ShiftsPad1,
    ShiftsShownPad,  // the shift-keys dialog of the pad the editor shows
    SelectKey,       // Select Key for the slot in EditSlot
    Exit,
};

// A menu-bar item: its objectName and its caption with the "&" of its key.
struct MenuItemText {
    const char* name = nullptr;
    const char* caption = nullptr;
};

// A toolbar button: its tooltip (also the status text while the pointer is
// over it), the freedesktop name of its icon, and the text shown when no
// icon is there.
struct ToolbarText {
    const char* tooltip = nullptr;
    const char* icon = nullptr;
    const char* text = nullptr;
};

// Which mode layout shows a quick-button caption: both, or only the DOS or
// the 9X layout, whose mode flip swaps it for the caption of the same word in
// the other layout.
enum class CaptionLayout { Both, Dos, NineX };

// A quick-button caption that runs the command. Each text is the original
// program's own as it stands in its place, and they differ: the tooltips the
// mode flip gives say "SNESKey9x" and "sneskey", the mouse-over's say
// "SNESKey9X" and "SNESKey".
struct QuickCaption {
    const char* caption = nullptr;  // compared exactly, letter case included
    const char* word = nullptr;     // its name in the Options lists ("Mode", "Run")
    CaptionLayout layout = CaptionLayout::Both;
    const char* hoverTooltip = nullptr;  // set by the mouse-over
    const char* flipTooltip = nullptr;   // set by the mode flip that brings the caption
};

struct CommandRow {
    Command command;
    MenuItemText menu;                  // none when no menu item runs it
    ToolbarText toolbar;                // none when no toolbar position runs it
    std::array<QuickCaption, 2> quick;  // the quick-button captions that run it
};

namespace command_row {

// A caption both layouts show; its Options word is the caption itself.
constexpr QuickCaption Quick(const char* caption, const char* hoverTooltip) {
    return {caption, caption, CaptionLayout::Both, hoverTooltip, nullptr};
}

}  // namespace command_row

// One row per command, in the order of the enumeration.
inline constexpr CommandRow kCommands[] = {
    {Command::New,
     {"mnuNew", "&New"},
     {"Click on this to make a new profile.", "document-new", "New"},
     {command_row::Quick("New", "Make a new Profile")}},
    {Command::Open,
     {"mnuOpen", "&Open"},
     {"Click this to open a profile.", "document-open", "Open"},
     {command_row::Quick("Load Settings", "Load a profile")}},
    {Command::SaveAs,
     {"mnuSaveAs", "S&ave As"},
     {"Click this to save a profile.", "document-save-as", "Save As"},
     {}},
    {Command::QuickSave,
     {"mnuSave", "&Save"},
     {"Click this to save a profile with current name.", "document-save", "Save"},
     {command_row::Quick("Quick Save", "Save profile under the current name."),
      command_row::Quick("Save Settings", "Save these settings")}},
    {Command::CreateLauncher, {"mnuLauncher", "Create &Launcher\u2026"}, {}, {}},
    {Command::ChooseProgram, {}, {}, {}},
    {Command::Run,
     {"mnuRunn", "&Run/Open in 9X"},
     {"Click this to Run current profile.", "media-playback-start", "Run"},
     {}},
    {Command::RunDos,
     {},
     {},
     {{{"Run Program", "Run", CaptionLayout::Dos, "Run the current profile.", "Run the Program"}}}},
    {Command::Open9X,
     {},
     {},
     {{{"Open in SNESKey 9X", "Run", CaptionLayout::NineX, "Open the current profile in SNESKey9X",
        "Open the file in SNESKey9x"}}}},
    {Command::Close9X, {}, {}, {}},
    {Command::Validate,
     {"mnuValidate", "&Validate"},
     {"Click this to Validate Current Profile.", "dialog-ok", "Validate"},
     {command_row::Quick("Validate", "Validate the current profile.")}},
    {Command::ChangeMode,
     {"mnuMode", "&Change Mode"},
     {"Click this to Switch mode between DOS/9X.", "view-refresh", "Mode"},
     {{{"9X Mode", "Mode", CaptionLayout::Dos, "Switch to SNESKey9X(SNESKey for Windows mode)",
        "Change to SNESKey9X(sneskey for windows) Mode"},
       {"Dos Mode", "Mode", CaptionLayout::NineX, "Switch to SNESKey(SNESKey for DOS mode)",
        "Change to SNESKey(sneskey for dos) Mode"}}}},
    {Command::ProgramLocations,
     {"mnuLocations", "&Program Locations"},
     {"Click this to Set Program Location.", "folder", "Locations"},
     {command_row::Quick("Program Locations", "Setup the Program Locations")}},
    {Command::Options,
     {"mnuOptions", "&Options"},
     {"Click this to Select Options.", "preferences-system", "Options"},
     {command_row::Quick("Options", "Setup Zandrel's Options")}},
    {Command::PadSetup, {"mnuPadSetup", "Pad Set&up"}, {}, {}},
    {Command::AboutModal, {}, {"Click this to see the about box.", "help-about", "About"}, {}},
    {Command::AboutModeless,
     {"mnuAbout", "&About"},
     {},
     {command_row::Quick("About", "View the Nifty About Box")}},
    {Command::QuickSet,
     {"mnuQuick", "&Quick Set"},
     {},
     {command_row::Quick("Quick Set", "Quickly Setup this profiles buttons.")}},
    {Command::Diagonals,
     {"mnuDiags", "&Set Diaganols"},
     {},
     {command_row::Quick("Set Diaganols", "Setup the Diaganols(IE. Up&Left)")}},
    {Command::ShiftsPad1, {"mnuShifts", "S&et Shifts"}, {}, {}},
    {Command::ShiftsShownPad, {}, {}, {command_row::Quick("Set Shifts", "Set the shift buttons.")}},
    {Command::SelectKey, {}, {}, {}},
    {Command::Exit,
     {"mnuExit", "&Exit"},
     {"Click This to Exit Zandrel.", "application-exit", "Exit"},
     {command_row::Quick("Exit", "Exit Zandrel")}},
};

inline constexpr std::size_t kCommandCount = std::size(kCommands);

constexpr const CommandRow& RowOf(Command command) {
    return kCommands[static_cast<std::size_t>(command)];
}

// A quick-button caption (compared exactly) with the row of its command; both
// nullptr for any other caption.
struct QuickCaptionRow {
    const CommandRow* row = nullptr;
    const QuickCaption* quick = nullptr;
};
QuickCaptionRow FindQuickCaption(std::string_view caption);

// The caption of an Options word in the DOS or the 9X layout; nullptr for any
// other word.
const QuickCaption* QuickCaptionOfWord(std::string_view word, bool dosLayout);

// The words of the Options lists, each once, sorted.
std::span<const char* const> QuickButtonWords();

// The row of each command is where RowOf looks.
static_assert([] {
    for (std::size_t i = 0; i < kCommandCount; ++i)
        if (static_cast<std::size_t>(kCommands[i].command) != i) return false;
    return static_cast<std::size_t>(Command::Exit) + 1 == kCommandCount;
}());

// A quick-button caption names one command, and a caption of one layout has
// the caption of its word in the other layout for the mode flip.
static_assert([] {
    for (const CommandRow& row : kCommands)
        for (const QuickCaption& quick : row.quick) {
            if (!quick.caption) continue;
            int same = 0;
            int partners = 0;
            for (const CommandRow& other : kCommands)
                for (const QuickCaption& candidate : other.quick) {
                    if (!candidate.caption) continue;
                    same += std::string_view(candidate.caption) == quick.caption;
                    partners += quick.layout != CaptionLayout::Both &&
                                candidate.layout != CaptionLayout::Both &&
                                candidate.layout != quick.layout &&
                                std::string_view(candidate.word) == quick.word;
                }
            if (same != 1 || (quick.layout != CaptionLayout::Both && partners != 1)) return false;
        }
    return true;
}());

}  // namespace zandrel

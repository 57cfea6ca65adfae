/*
 * Lays out the editor's menu bar as one constant table, handed out through EditorMenus. First
 * opens a menu with a command's item, while Item and Separator add to the menu opened last, so the
 * order of the rows decides where an entry lands.
 */
#include "editorlogic/MenuBar.h"

namespace zandrel {
namespace {

constexpr MenuEntry Item(Command command) {
    const MenuItemText& item = RowOf(command).menu;
    return {nullptr, nullptr, item.name, item.caption, command};
}
constexpr MenuEntry Separator(const char* name) {
    return {nullptr, nullptr, name, "-", std::nullopt};
}
// The entry that opens a menu is also its first item, so no menu is empty or starts with a
// separator.
constexpr MenuEntry First(const char* menu, const char* menuCaption, Command command) {
    MenuEntry entry = Item(command);
    entry.menuName = menu;
    entry.menuCaption = menuCaption;
    return entry;
}

constexpr MenuEntry kMenus[] = {
    First("mnuFile", "&File", Command::New),
    Separator("mnuSeperator"),
    Item(Command::Open),
    Item(Command::QuickSave),
    Item(Command::SaveAs),
    Item(Command::CreateLauncher),
    Separator("mnuSeperator1"),
    Item(Command::Exit),
    First("mnuEdit", "&Edit", Command::QuickSet),
    Item(Command::Diagonals),
    Item(Command::ShiftsPad1),
    Item(Command::Validate),
    First("mnuSettings", "&Settings", Command::ProgramLocations),
    Item(Command::Options),
    Item(Command::PadSetup),
    First("mnuAction", "&Actions", Command::ChangeMode),
    Item(Command::Run),
    First("mnuHelp", "&Help", Command::AboutModeless),
};

// Every item is one of a command that has a menu item.
static_assert([] {
    // Runs while compiling: a command whose row lacks a menu name or caption stops the build.
    for (const MenuEntry& entry : kMenus)
        if (!entry.name || !entry.caption) return false;
    return true;
}());

}  // namespace

std::span<const MenuEntry> EditorMenus() {
    return kMenus;
}

}  // namespace zandrel

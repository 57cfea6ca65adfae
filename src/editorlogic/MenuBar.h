#pragma once
#include <optional>
#include <span>

#include "profile/CommandTable.h"

namespace zandrel {

// One entry of the editor's menus, in menu-bar order. An entry with a menu
// name starts a new menu. A command's item takes its name and caption from
// the command's row; a separator has caption "-" and no command.
struct MenuEntry {
    const char* menuName;  // "mnuFile" on the first entry of a menu, else nullptr
    const char* menuCaption;
    const char* name;
    const char* caption;
    std::optional<Command> command;
};

std::span<const MenuEntry> EditorMenus();

}  // namespace zandrel

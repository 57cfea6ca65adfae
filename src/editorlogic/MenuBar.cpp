#include "editorlogic/MenuBar.h"

#include <array>

namespace zandrel {
namespace {

constexpr MenuEntry Item(const char* name, const char* caption, Command command) {
    return {nullptr, nullptr, name, caption, false, command};
}
constexpr MenuEntry Separator(const char* name) {
    return {nullptr, nullptr, name, "-", true, Command::New};
}
constexpr MenuEntry First(const char* menu, const char* menuCaption, const char* name,
                          const char* caption, Command command) {
    return {menu, menuCaption, name, caption, false, command};
}

constexpr std::array<MenuEntry, 17> kMenus = {{
    First("mnuFile", "&File", "mnuNew", "&New", Command::New),
    Separator("mnuSeperator"),
    Item("mnuOpen", "&Open", Command::Open),
    Item("mnuSave", "&Save", Command::QuickSave),
    Item("mnuSaveAs", "S&ave As", Command::SaveAs),
    Separator("mnuSeperator1"),
    Item("mnuExit", "&Exit", Command::Exit),
    First("mnuEdit", "&Edit", "mnuQuick", "&Quick Set", Command::QuickSet),
    Item("mnuDiags", "&Set Diaganols", Command::Diagonals),
    Item("mnuShifts", "S&et Shifts", Command::ShiftsPad1),
    Item("mnuValidate", "&Validate", Command::Validate),
    First("mnuSettings", "&Settings", "mnuLocations", "&Program Locations",
          Command::ProgramLocations),
    Item("mnuOptions", "&Options", Command::Options),
    Item("mnuPadSetup", "Pad Set&up", Command::PadSetup),
    First("mnuAction", "&Actions", "mnuMode", "&Change Mode", Command::ChangeMode),
    Item("mnuRunn", "&Run/Open in 9X", Command::Run),
    First("mnuHelp", "&Help", "mnuAbout", "&About", Command::AboutModeless),
}};

}  // namespace

std::span<const MenuEntry> EditorMenus() {
    return kMenus;
}

}  // namespace zandrel

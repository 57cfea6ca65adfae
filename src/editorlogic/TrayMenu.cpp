/*
 * Describes the notification icon's menu as a constant table and decides how the icon, its menu
 * and the frame respond. Visibility is worked out from the editor state at each call, while the
 * table stays fixed. The functions for mouse messages, minimising and putting away only return a
 * decision for the caller to carry out; choosing a profile entry acts on the session itself.
 */
#include "editorlogic/TrayMenu.h"

#include <array>

#include "files/ProfileList.h"
#include "runner/Runner.h"
#include "session/EditorState.h"
#include "session/Session.h"

namespace zandrel {
namespace {

// The default command is a filler: check the kind before using it, or a separator reads as New.
constexpr TrayMenuItem Item(const char* name, const char* caption, TrayItemKind kind,
                            Command command = Command::New, bool inRunOpen = false,
                            TrayItemShown shown = TrayItemShown::Always) {
    return {name, caption, kind, command, inRunOpen, shown};
}

constexpr std::array<TrayMenuItem, 11> kTrayMenu = {{
    Item("mnuShowZandrel", "Show Zandrel", TrayItemKind::ShowFrame),
    Item("mnuHideZandrel", "Hide Zandrel", TrayItemKind::HideFrame),
    Item("mnuIconSeparator1", "-", TrayItemKind::Separator),
    Item("mnuRunOpen", "Run/Open", TrayItemKind::Submenu),
    Item("mnuRun", "Run Current Program", TrayItemKind::Command, Command::RunDos, true,
         TrayItemShown::DosLayout),
    Item("mnuOpenS", "Open in SNESKey 9X", TrayItemKind::Command, Command::Open9X, true,
         TrayItemShown::NineXLayout),
    Item("mnuRunOpenSeparator", "-", TrayItemKind::Separator, Command::New, true),
    Item("mnuFiles", "", TrayItemKind::ProfileEntries, Command::New, true),
    Item("mnuCloseSnesKey", "Close SNESKey", TrayItemKind::Command, Command::Close9X, false,
         TrayItemShown::Close9XButton),
    Item("mnuIconSeparator2", "-", TrayItemKind::Separator),
    Item("mnuIExit", "Exit Zandrel", TrayItemKind::Command, Command::Exit),
}};

}  // namespace

std::span<const TrayMenuItem> TrayMenuItems() {
    return kTrayMenu;
}

bool TrayItemVisible(const TrayMenuItem& item, const EditorState& editor) {
    switch (item.shown) {
        case TrayItemShown::Always:
            return true;
        // This case and the next are opposites, so exactly one of mnuRun and mnuOpenS is visible
        // at a time.
        case TrayItemShown::DosLayout:
            return editor.dosLayout;
        case TrayItemShown::NineXLayout:
            return !editor.dosLayout;
        case TrayItemShown::Close9XButton:
            return editor.closeButtonVisible;
    }
    // Reached only by a value outside the enumeration.
    return true;
}

void ChooseTrayProfileEntry(Session& session, int index) {
    // With 3 entries, index 3 stops here, as does every index into an empty list.
    if (index < 0 || index >= static_cast<int>(session.editor.profileList.size())) return;
    // The selection must come first: RunOrOpen is given no index, only the session.
    SelectProfileEntry(session, index);
    RunOrOpen(session);
}

TrayReaction IconCallback(int mouseMessage, bool modalDialogOpen) {
    if (modalDialogOpen) return TrayReaction::Nothing;
    switch (mouseMessage) {
        case mouse::LeftDoubleClick:
            return TrayReaction::ShowFrame;
        // Press, release and double click each give PopUpMenu, so a caller passing on both press
        // and release gets it twice.
        case mouse::RightDown:
        case mouse::RightUp:
        case mouse::RightDoubleClick:
            return TrayReaction::PopUpMenu;
        default:
            return TrayReaction::Nothing;
    }
}

bool HideWhenMinimized(Session& session, bool trayAvailable) {
    return session.config().Yes(setting::Min2Tray) && trayAvailable;
}

PutAwayStyle PutAwayStyleFor(bool trayAvailable, bool waylandSession) {
    // A notification area decides alone; the kind of session matters only without one.
    if (trayAvailable) return PutAwayStyle::Hide;
    return waylandSession ? PutAwayStyle::Stay : PutAwayStyle::Minimize;
}

}  // namespace zandrel

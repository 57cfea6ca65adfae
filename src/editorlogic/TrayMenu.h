#pragma once
#include <span>
#include <string>

#include "profile/CommandTable.h"

namespace zandrel {

class Session;
struct EditorState;

// The fixed text shown when the pointer rests on the notification icon.
inline constexpr const char* kTrayTipText = "Zandrel - SNESKey profile editor";

enum class TrayItemKind {
    ShowFrame,  // maximise and show the frame
    HideFrame,  // hide the frame
    Command,    // run `command`
    Separator,
    Submenu,         // the items marked inRunOpen follow it
    ProfileEntries,  // one entry per profile-list entry (mnuFiles0, mnuFiles1, ...)
};

// Which state decides whether an item is shown.
enum class TrayItemShown {
    Always,
    DosLayout,      // mnuRun
    NineXLayout,    // mnuOpenS
    Close9XButton,  // mnuCloseSnesKey follows cmdClose
};

// One item of the notification icon's menu mnuIconMenu, in menu order.
struct TrayMenuItem {
    const char* name;  // Qt objectName
    const char* caption;
    TrayItemKind kind;
    Command command;  // for TrayItemKind::Command
    bool inRunOpen;   // an item of the "Run/Open" submenu
    TrayItemShown shown;
};

std::span<const TrayMenuItem> TrayMenuItems();
// The default item, drawn in bold: "Show Zandrel".
inline constexpr const char* kTrayDefaultItem = "mnuShowZandrel";
// The menu's own caption: it is a menu of the menu bar that is never shown there.
inline constexpr const char* kTrayMenuCaption = "IconMenu";

bool TrayItemVisible(const TrayMenuItem& item, const EditorState& editor);

// A profile entry of the tray menu: selects that profile (reading it), then
// runs it through SNESKey in mode "Dos" or opens it in SNESKey9X in any other
// mode. An entry beyond the list (the empty one of an empty list) does nothing.
void ChooseTrayProfileEntry(Session& session, int index);

// The mouse messages the icon reports, numbered as the desktop numbers them.
namespace mouse {
inline constexpr int LeftDown = 513;
inline constexpr int LeftUp = 514;
inline constexpr int LeftDoubleClick = 515;
inline constexpr int RightDown = 516;
inline constexpr int RightUp = 517;
inline constexpr int RightDoubleClick = 518;
inline constexpr int MiddleDown = 519;
}  // namespace mouse

enum class TrayReaction { Nothing, ShowFrame, PopUpMenu };

// The icon's reaction to a mouse message; nothing at all while a modal dialog
// is open.
TrayReaction IconCallback(int mouseMessage, bool modalDialogOpen);

// Whether a frame that was just minimised hides itself: when "Min2Tray" is
// "True" and a notification area can bring it back. Without one the frame
// stays minimised on the task bar, the only way back there is.
bool HideWhenMinimized(Session& session, bool trayAvailable);

// How the frame puts itself away when a command hides it: hidden when a
// notification area can bring it back, else minimised onto the task bar. A
// Wayland desktop may have no task bar either (weston), and none lets a
// program bring back a window it minimised itself without the user's say:
// there the frame stays where it is.
enum class PutAwayStyle { Hide, Minimize, Stay };
PutAwayStyle PutAwayStyleFor(bool trayAvailable, bool waylandSession);

}  // namespace zandrel

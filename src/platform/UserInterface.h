#pragma once
#include <string>

namespace zandrel {

// What the logic asks of Zandrel's own windows. The frame window implements
// it; logic tests use a recording double.
class UserInterface {
  public:
    virtual ~UserInterface() = default;
    // Lets pending window events run once (and shows the model's current state).
    virtual void ProcessEvents() = 0;
    // Shows the model's current state, after a step that the event loop ran
    // outside any user event (an answer that came in).
    virtual void ShowState() = 0;
    virtual void HideFrame() = 0;
    virtual void ShowFrameMaximized() = 0;
    // Closes the frame window; the editor's unload runs and the program ends.
    virtual void CloseFrame() = 0;
    // Gives the editor the focus. On a Wayland desktop only a window that has
    // it can hand it on: `activationToken` is the one such a window gave
    // ("" for none).
    virtual void FocusEditor(const std::string& activationToken) = 0;
    virtual void AddTrayIcon() = 0;
    virtual void RemoveTrayIcon() = 0;
    // Modal windows that the logic opens by itself.
    virtual void ShowOptionsDialog() = 0;  // on the tab in OptionsStartTab
    virtual void ShowAbuseWindow() = 0;
    virtual void ShowEditor() = 0;
    // The dialogs that commands open.
    virtual void ShowSelectKeyDialog() = 0;  // for the slot in EditSlot
    virtual void ShowQuickSetDialog() = 0;
    virtual void ShowDiagonalsDialog() = 0;
    virtual void ShowPadSetupDialog() = 0;
    virtual void ShowShiftsDialog(int padIndex) = 0;  // 0 SNES Pad 1, 1 SNES Pad 2, 2 SideWinder
    virtual void ShowAboutBox(bool modal) = 0;
};

}  // namespace zandrel

#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "profile/SlotNames.h"

namespace zandrel {

inline constexpr const char* kDefaultHelpText =
    "Move your mouse over a button to see what it's set to.  Click a button to set it.";

struct QuickButton {
    std::string caption;
    std::string tooltip;
};

// The frame's status bar: six panels ("Button:", name, "Pad:", pad,
// "Key(s):", keys) or one text across the bar.
struct StatusBarState {
    bool panels = false;
    std::array<std::string, 6> panelText = {"Button:", "", "Pad:", "", "Key(s):", ""};
    std::string text = kDefaultHelpText;
};

// What the editor window shows, kept as data so that every rule can be
// decided and tested without a display. The windows render it.
struct EditorState {
    // Which mode layout ModeLoad applied last: DOS (true) or 9X (false).
    bool dosLayout = true;

    // Pad selectors: the button of what is shown is disabled.
    bool cmdSNESEnabled = false;   // SNES kind
    bool cmdSWEnabled = true;      // SideWinder
    bool cmdSNES2Enabled = false;  // selects SNES pad 1
    bool cmdSNES1Enabled = true;   // selects SNES pad 2
    bool snesPadButtonsVisible = true;
    // Exactly one enable box (with its label) is visible: the pad shown.
    bool chkPad1Visible = true;
    bool chkPad2Visible = false;
    bool chkSWVisible = false;
    bool snesHotSpotsVisible = true;
    bool sideHotSpotsVisible = false;

    // chkPad1, chkPad2, chkSWEnabled: ticked means the pad is enabled.
    std::array<bool, 3> padEnabled = {true, false, false};

    std::array<QuickButton, 4> quickButtons = {{
        {"", "Save settings using current filename."},
        {"", "Change to SNESKey9x(sneskey for windows) Mode"},
        {"", "Click here to setup the shift buttons for this controller."},
        {"", "Validate the current layout."},
    }};

    // cmdClose and the tray item "Close SNESKey".
    bool closeButtonVisible = false;

    // The profile folder and the profile list cmbConfig.
    std::string profileFolder;
    std::vector<std::string> profileList;
    int profileSelected = -1;

    // Background picture (full path, "" for none), the pad's default picture
    // for when skinPath cannot be decoded ("" for none), and the colour of the
    // six labels that follow the pad (0x00BBGGRR; nothing keeps the default).
    std::string skinPath;
    std::string skinFallbackPath;
    std::optional<std::uint32_t> labelColor;

    StatusBarState status;
    bool editorVisible = false;
};

// The pad whose enable box is visible.
inline Pad ShownPad(const EditorState& editor) {
    if (editor.chkPad1Visible) return Pad::Snes1;
    if (editor.chkPad2Visible) return Pad::Snes2;
    return Pad::Side;
}

}  // namespace zandrel

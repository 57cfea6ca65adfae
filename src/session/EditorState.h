#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "profile/SlotNames.h"
#include "session/PadSelector.h"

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

// The pads plugged in, as the companions' pad reporter tells them (see
// editorlogic/LivePads.h): the live view on the pad picture.
struct LivePadDevice {
    int id = -1;
    std::string guid;   // as mapping lines name the pad
    bool known = true;  // a mapping says which of its buttons is which
    std::string place;  // where it is plugged in
    std::string name;
    std::vector<int> axisRests;  // where each raw axis rests, as the reporter tells it
};
struct LivePadState {
    bool running = false;  // the reporter runs and has told the pads present
    std::vector<LivePadDevice> devices;
    std::array<int, 3> assigned{-1, -1, -1};  // device playing each pad (PadIndex), -1: none
    // The buttons held on each pad, oldest press first.
    std::array<std::vector<std::string>, 3> held;
    // Each pad's held buttons after every change since it last had none
    // held: the steps a run's engine took, which the live view hands to the
    // engine to learn what plays now.
    std::array<std::vector<std::vector<std::string>>, 3> steps;
    // Counts the changes of what is marked, so a view tells a new mark
    // without comparing.
    unsigned revision = 0;
};

// What the editor window shows, kept as data so that every rule can be
// decided and tested without a display. The windows render it.
struct EditorState {
    // Which mode layout ModeLoad applied last: DOS (true) or 9X (false).
    bool dosLayout = true;

    // The pad shown and the SNES pad shown last: the pad buttons, the enable
    // boxes and the hot spots follow from it.
    PadSelector pads;

    // The quick buttons' tooltips before any caption sets one: the buttons'
    // own, not their captions' (button 1's says "SNESKey9x", the mode flip's
    // "SNESKey9X"). What a caption runs and shows is the command rows'
    // (profile/CommandTable.h).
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
    // Counts the rebuilds of profileList, so that a view tells a new list
    // from the one it shows without comparing them.
    unsigned profileListRevision = 0;
    int profileSelected = -1;

    // Background picture (full path, "" for none), the pad's default picture
    // for when skinPath cannot be decoded ("" for none), and the colour of the
    // six labels that follow the pad (0x00BBGGRR; nothing keeps the default).
    std::string skinPath;
    std::string skinFallbackPath;
    std::optional<std::uint32_t> labelColor;

    StatusBarState status;
    bool editorVisible = false;

    LivePadState live;
};

}  // namespace zandrel

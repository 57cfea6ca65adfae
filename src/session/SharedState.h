#pragma once
#include <string>

#include "platform/WindowSystem.h"

namespace zandrel {

// The start-up switches (all false at start-up except AutoHide9X).
struct CommandLineFlags {
    bool AutoRun = false;
    bool AutoCloseAfterRun = false;
    bool AutoMinimizeOnLoad = false;
    bool AutoActivate9X = false;
    bool AutoClickAbout9X = false;
    bool AutoMinimize9X = false;
    bool AutoHide9X = true;
    bool AutoReturnFocus = false;
};

// Variables that several windows share for the whole run.
struct SharedState {
    std::string CurrentProfilePath;
    std::string EditSlot;  // the SlotName that Select Key edits
    bool SkipProfileLoad = false;
    int OptionsStartTab = 1;
    bool KeyHeld = false;
    std::string RepeatKey;
    CommandLineFlags flags;
    WindowId SNESKey9XWindow = 0;
    bool SNESKey9XOpen = false;
    // Whether the SNESKey9X opened last is Zandrel's own, reached over their
    // channel instead of through its window.
    bool SNESKey9XByChannel = false;
    int AbuseCount = 0;
    std::string SkinChoice;
    // Set once the frame window is being closed: start-up stops there.
    bool Exiting = false;
};

}  // namespace zandrel

#pragma once
#include <memory>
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

// A command that goes on from the event loop while it waits for another
// program's answers (an open of Zandrel's own SNESKey9X).
class PendingCommand {
  public:
    virtual ~PendingCommand() = default;
    // Ends it where it stands: no further step, and what it is to put back at
    // its end (the profile path) is put back.
    virtual void Abandon() = 0;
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
    // The open command still waiting for its SNESKey9X's answers; a new open
    // and the exit abandon it.
    std::shared_ptr<PendingCommand> pendingOpen;
    int AbuseCount = 0;
    std::string SkinChoice;
    // Set once the frame window is being closed: start-up stops there.
    bool Exiting = false;
};

}  // namespace zandrel

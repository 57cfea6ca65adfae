#pragma once
#include <string>
#include <string_view>

#include "platform/CompanionChannel.h"
#include "platform/DosMachine.h"
#include "platform/NativeKeys.h"
#include "platform/Processes.h"
#include "platform/Prompts.h"
#include "platform/SettingsStore.h"
#include "platform/UserInterface.h"
#include "platform/WindowSystem.h"
#include "profile/Profile.h"
#include "profile/Settings.h"
#include "session/EditorState.h"
#include "session/SharedState.h"

namespace zandrel {

struct Platform {
    SettingsStore& settings;
    Prompts& prompts;
    Processes& processes;
    WindowSystem& windows;
    DosMachine& dos;
    const NativeKeys& nativeKeys;
    CompanionChannel& own9x;
};

// Everything one run of Zandrel works on: the profile, the shared variables,
// the editor's state and the outside world. Owned by main for the whole run.
class Session {
  public:
    Session(Platform platform, std::string programFolder)
        : prompts(platform.prompts),
          processes(platform.processes),
          windows(platform.windows),
          dos(platform.dos),
          nativeKeys(platform.nativeKeys),
          own9x(platform.own9x),
          programFolder(std::move(programFolder)),
          settingsStore_(platform.settings) {}

    Profile profile;
    SharedState shared;
    EditorState editor;

    Prompts& prompts;
    Processes& processes;
    WindowSystem& windows;
    DosMachine& dos;
    const NativeKeys& nativeKeys;
    // Zandrel's own SNESKey9X, which 9X mode drives over this channel.
    CompanionChannel& own9x;

    // The settings, read and written only through the table's rows.
    Settings config() const { return Settings(settingsStore_); }

    // The windows attach themselves once they exist.
    void AttachUi(UserInterface& ui) { ui_ = &ui; }
    UserInterface& ui() { return *ui_; }

    // Zandrel's own folder, without a final separator.
    const std::string programFolder;
    // Where Zandrel's own SNESKey and SNESKey9X are: the folder of Zandrel's
    // executable (the build's bin folder or the installed lib/zandrel), which
    // is not the program folder when that moved to a per-user folder.
    std::string companionFolder;
    // ShortPathOf(program folder) + separator + name.
    std::string ProgramFile(std::string_view name) const;

    // The process's command-line words after the program name.
    std::vector<std::string> arguments;

    // Whether a pad is enabled: its enable box (chkPad1, chkPad2,
    // chkSWEnabled) is ticked exactly when its setting says so.
    bool PadEnabled(Pad pad) const;

  private:
    SettingsStore& settingsStore_;
    UserInterface* ui_ = nullptr;
};

}  // namespace zandrel

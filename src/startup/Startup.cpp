#include "startup/Startup.h"

#include "editorlogic/Commands.h"
#include "editorlogic/Editor.h"
#include "files/ProfileList.h"
#include "files/ProfileReader.h"
#include "platform/Settings.h"
#include "profile/Files.h"
#include "profile/PadTable.h"
#include "profile/Paths.h"
#include "runner/Runner.h"
#include "session/Session.h"
#include "startup/CommandLine.h"

namespace zandrel {
namespace {

void ApplyPadEnableSettings(Session& session) {
    for (Pad pad : kPads) {
        const bool ticked = session.config().Yes(*RowOf(pad).enabled);
        // A box that changes runs its click handling, which writes the value back.
        if (session.editor.padEnabled[PadIndex(pad)] != ticked)
            ClickPadEnable(session, pad, ticked);
    }
}

void ShowStartPad(Session& session) {
    const std::string padType = session.config().Text(setting::PadType);
    for (Pad pad : kPads) {
        if (padType != RowOf(pad).padType) continue;
        if (pad == Pad::Side) {
            ClickSideWinder(session);
        } else {
            ClickSnesKind(session);
            if (pad == Pad::Snes1)
                ClickSnesPad1(session);
            else
                ClickSnesPad2(session);
        }
    }
}

// Reads the command line; returns false when a named profile was missing or
// could not be read.
bool ObeyCommandLine(Session& session) {
    auto& flags = session.shared.flags;
    flags = CommandLineFlags{};
    flags.AutoHide9X = true;

    bool allFound = true;
    const auto words = SplitCommandLine(JoinArguments(session.arguments));
    for (int i = 1; i <= 10; ++i) {
        const std::string& word = words[i];
        switch (ApplyCommandWord(word, flags)) {
            case WordKind::Switch:
            case WordKind::Empty:
                break;
            case WordKind::Usage:
                session.prompts.Message(kUsageText);
                break;
            case WordKind::ProfileName:
                if (!FileExists(word)) {
                    session.prompts.Message("File " + word + " not found.");
                    allFound = false;
                    break;
                }
                session.shared.CurrentProfilePath = word;
                if (!LoadSettings(session, word)) {
                    session.prompts.Message("File " + word + " could not be read.");
                    allFound = false;
                }
                RefreshDir(session);
                break;
        }
    }
    return allFound;
}

}  // namespace

void RunStartup(Session& session) {
    Settings settings = session.config();
    session.shared.OptionsStartTab = 1;
    settings.StoreStartupDefaults([&session](std::string_view name) {
        return session.programFolder + kPathSeparator + std::string(name);
    });
    session.shared.SkipProfileLoad = false;
    LoadQuickButtonCaptions(session);
    ApplyPadEnableSettings(session);

    // Store the other mode so that the flip lays the window out for the stored one.
    settings.StoreMode(settings.StoredMode() == Mode::Dos ? Mode::NineX : Mode::Dos);
    ModeLoad(session);

    const bool loadLast = settings.Yes(setting::LoadLast);
    session.editor.profileFolder = session.programFolder;
    session.profile.changed = false;
    session.shared.CurrentProfilePath =
        loadLast ? settings.Text(setting::LastLoad)
                 : session.ProgramFile(DefaultProfileName(settings.StoredMode()));
    RefreshDir(session);

    session.ui().AddTrayIcon();
    session.shared.SNESKey9XOpen = false;
    ShowStartPad(session);

    const bool allFound = ObeyCommandLine(session);
    if (session.shared.flags.AutoRun && allFound) {
        if (settings.StoredMode() != Mode::NineX)
            RunDos(session);
        else
            OpenIn9X(session);
        if (session.shared.Exiting) return;
    }

    const bool firstRun = settings.Yes(setting::FirstRun);
    bool lastRead = false;
    if (!firstRun && settings.Yes(setting::LoadLast)) {
        session.shared.CurrentProfilePath = settings.Text(setting::LastLoad);
        lastRead = LoadSettings(session, session.shared.CurrentProfilePath);
        RefreshDir(session);
    }
    // A last profile that is gone (or never was saved) gives a new one.
    if (!lastRead) NewProfile(session);
    if (firstRun) ProgramLocationsCommand(session);
    settings.WriteYes(setting::FirstRun, false);

    session.editor.editorVisible = true;
    session.ui().ShowEditor();
    LoadPadSkins(session);
    LoadPadFontColors(session);
}

void RunExit(Session& session) {
    CloseOnExit(session);
    session.ui().RemoveTrayIcon();
}

}  // namespace zandrel

#include "startup/Startup.h"

#include "editorlogic/Commands.h"
#include "editorlogic/Editor.h"
#include "files/ProfileList.h"
#include "files/ProfileReader.h"
#include "platform/SettingsKeys.h"
#include "profile/Files.h"
#include "profile/Paths.h"
#include "runner/Runner.h"
#include "session/Session.h"
#include "startup/CommandLine.h"

namespace zandrel {
namespace {

void StoreWhenEmpty(SettingsStore& settings, const char* key, const std::string& value) {
    if (settings.Read(key).empty()) settings.Write(key, value);
}

void StoreDefaults(Session& session) {
    SettingsStore& settings = session.settings;
    StoreWhenEmpty(settings, keys::QB[0], "Quick Save");
    StoreWhenEmpty(settings, keys::QB[1],
                   settings.Read(keys::Mode) != "Dos" ? "9X Mode" : "Dos Mode");
    session.shared.SkipProfileLoad = false;
    StoreWhenEmpty(settings, keys::QB[2], "Set Shifts");
    StoreWhenEmpty(settings, keys::QB[3], "Validate");
    LoadQuickButtonCaptions(session);

    StoreWhenEmpty(settings, keys::Pad1Color, "SnesGrey.gif");
    StoreWhenEmpty(settings, keys::Pad2Color, "SnesGrey.gif");
    StoreWhenEmpty(settings, keys::SideColor, "SideGrey.gif");
    StoreWhenEmpty(settings, keys::PadType, "1");
    StoreWhenEmpty(settings, keys::DosLocation, "");
    StoreWhenEmpty(settings, keys::WindowsLocation, "");
    StoreWhenEmpty(settings, keys::LoadLast, "True");
    StoreWhenEmpty(settings, keys::LastLoad,
                   session.programFolder + kPathSeparator + "Default.ini");
    StoreWhenEmpty(settings, keys::Abuse, "False");
    StoreWhenEmpty(settings, keys::FirstRun, "True");
    StoreWhenEmpty(settings, keys::SNES1Enabled, "True");
    StoreWhenEmpty(settings, keys::SNES2Enabled, "False");
    StoreWhenEmpty(settings, keys::SWEnabled, "False");
    StoreWhenEmpty(settings, keys::Pad1FontColor, keys::kDefaultFontColor);
    StoreWhenEmpty(settings, keys::Pad2FontColor, keys::kDefaultFontColor);
    StoreWhenEmpty(settings, keys::SideFontColor, keys::kDefaultFontColor);
}

void ApplyPadEnableSettings(Session& session) {
    const char* settingKeys[3] = {keys::SNES1Enabled, keys::SNES2Enabled, keys::SWEnabled};
    for (Pad pad : kPads) {
        const bool ticked = session.settings.Read(settingKeys[PadIndex(pad)]) == "True";
        // A box that changes runs its click handling, which writes the value back.
        if (session.editor.padEnabled[PadIndex(pad)] != ticked)
            ClickPadEnable(session, pad, ticked);
    }
}

void ShowStartPad(Session& session) {
    const std::string padType = session.settings.Read(keys::PadType);
    if (padType == "1") {
        ClickSnesKind(session);
        ClickSnesPad1(session);
    } else if (padType == "2") {
        ClickSnesKind(session);
        ClickSnesPad2(session);
    } else if (padType == "3") {
        ClickSideWinder(session);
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
    SettingsStore& settings = session.settings;
    session.shared.OptionsStartTab = 1;
    StoreWhenEmpty(settings, keys::Mode, "Dos");
    StoreDefaults(session);
    ApplyPadEnableSettings(session);

    // Store the other mode so that the flip lays the window out for the stored one.
    settings.Write(keys::Mode, settings.Read(keys::Mode) == "Dos" ? "9X" : "Dos");
    ModeLoad(session);

    const bool loadLast = settings.Read(keys::LoadLast) == "True";
    session.shared.CurrentProfilePath =
        loadLast ? settings.Read(keys::LastLoad) : session.ProgramFile("Default.ini");
    session.editor.profileFolder = session.programFolder;
    session.profile.changed = false;
    if (!loadLast)
        session.shared.CurrentProfilePath =
            session.ProgramFile(settings.Read(keys::Mode) != "Dos" ? "Default.ski" : "Default.ini");
    RefreshDir(session);

    session.ui().AddTrayIcon();
    session.shared.SNESKey9XOpen = false;
    ShowStartPad(session);

    const bool allFound = ObeyCommandLine(session);
    if (session.shared.flags.AutoRun && allFound) {
        if (settings.Read(keys::Mode) != "9X")
            RunDos(session);
        else
            OpenIn9X(session);
        if (session.shared.Exiting) return;
    }

    const bool firstRun = settings.Read(keys::FirstRun) == "True";
    bool lastRead = false;
    if (!firstRun && settings.Read(keys::LoadLast) == "True") {
        session.shared.CurrentProfilePath = settings.Read(keys::LastLoad);
        lastRead = LoadSettings(session, session.shared.CurrentProfilePath);
        RefreshDir(session);
    }
    // A last profile that is gone (or never was saved) gives a new one.
    if (!lastRead) NewProfile(session);
    if (firstRun) ProgramLocationsCommand(session);
    settings.Write(keys::FirstRun, "False");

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

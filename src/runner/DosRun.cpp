#include "runner/DosRun.h"

#include <exception>

#include "files/ProfileWriter.h"
#include "keys/Validator.h"
#include "platform/SettingsKeys.h"
#include "profile/CommandError.h"
#include "profile/Files.h"
#include "profile/Paths.h"
#include "profile/Text.h"
#include "runner/RunSteps.h"
#include "runner/Runner.h"
#include "session/Session.h"

namespace zandrel {

std::vector<std::string> SnesKeyArguments(const std::string& profilePath, const std::string& xtra) {
    std::vector<std::string> arguments{ShortPathOf(profilePath)};
    if (!xtra.empty()) {
        arguments.emplace_back("/a");
        for (auto& word : SplitWords(xtra)) arguments.push_back(std::move(word));
    }
    return arguments;
}

std::string SnesKeyCommandLine(const std::string& dosLocation, const std::string& profilePath,
                               const std::string& xtra) {
    std::string line = dosLocation + " " + ShortPathOf(profilePath);
    if (!xtra.empty()) line += " /a " + xtra;
    return line;
}

std::string GameBatText(const std::string& commandLine) {
    static const char* const kLines[] = {
        "@echo off",
        "echo.",
        "echo.",
        "echo Zandrel just made this bat file to pause your program before it is run,",
        "echo so that the sound will hopefully work... I'm not exactly sure why this",
        "echo is needed for some programs.... but it is.",
        "echo.",
        "echo.",
        "pause",
    };
    std::string text;
    for (const char* line : kLines) text += std::string(line) + "\r\n";
    return text + commandLine + "\r\n";
}

namespace {

// The steps after the gates; failures throw.
void WriteAndStart(Session& session, CommandScope& scope) {
    auto& profile = session.profile;
    const std::string dosLocation = session.settings.Read(keys::DosLocation);

    profile.changed = true;
    const std::string defaultIni = session.ProgramFile("Default.ini");
    WriteFile(session, defaultIni);  // its own gates decide; the run goes on
    session.shared.CurrentProfilePath = defaultIni;

    FillNoneOfEnabledPads(session);
    if (FileKindOf(ProfileListText(session)) == "INI" && RemoveSpaces(profile.ProgName()).empty()) {
        session.prompts.Message("You can't leave anything blank!");
        return;
    }
    profile.SetProgName(RemoveSpaces(profile.ProgName()));

    const std::string& profilePath = session.shared.CurrentProfilePath;
    const std::string batPath = session.programFolder + kPathSeparator + "game.bat";
    if (profile.runBat) {
        const std::string failure = WriteWholeFile(
            batPath, GameBatText(SnesKeyCommandLine(dosLocation, profilePath, profile.Xtra())));
        if (!failure.empty()) throw CommandError(failure);
    }

    HideFrameUnderMinOnRun(session);
    const std::string folder = WorkingFolderOf(profile.ProgName());
    session.ui().ProcessEvents();

    const StartResult started =
        profile.runBat
            ? session.processes.Start(batPath, {}, folder, WindowStyle::NormalWithFocus)
            : session.processes.Start(dosLocation, SnesKeyArguments(profilePath, profile.Xtra()),
                                      folder, WindowStyle::NormalWithFocus);
    if (started.taskId == 0) throw CommandError(started.error);
    session.ui().ProcessEvents();

    scope.RestoreProfilePath();
    const auto& flags = session.shared.flags;
    if (flags.AutoCloseAfterRun && flags.AutoRun) session.ui().CloseFrame();
}

}  // namespace

void RunDos(Session& session) {
    CommandScope scope(session);
    try {
        if (!ValidUnlessSwitchedOff(session)) return;
        const std::string dosLocation = session.settings.Read(keys::DosLocation);
        if (!FileExists(dosLocation)) {
            session.prompts.Message(
                "You Must enter a valid SNESKey.EXE Location\r\n"
                "   Please click Settings then Program Locations.");
            return;
        }
        WriteAndStart(session, scope);
    } catch (const std::exception& failure) {
        scope.RestoreProfilePath();
        session.prompts.Message(RunFailureMessage(failure.what()));
    }
}

}  // namespace zandrel

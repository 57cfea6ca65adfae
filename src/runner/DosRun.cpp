#include "runner/DosRun.h"

#include <exception>
#include <filesystem>

#include "dos/DosBoxRun.h"
#include "dos/DosPaths.h"
#include "dos/DosWorld.h"
#include "files/ProfileList.h"
#include "files/ProfileWriter.h"
#include "keys/Validator.h"
#include "profile/CommandError.h"
#include "profile/Files.h"
#include "profile/Paths.h"
#include "profile/Settings.h"
#include "profile/Text.h"
#include "runner/CommandScope.h"
#include "runner/ProgramStart.h"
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

// The folder a Linux SNESKey starts in: the program's folder, which for a
// DOS path (a program the SNESKey runs in DOSBox) is the folder its drive shows.
std::string NativeWorkingFolderOf(const Session& session, const std::string& programName) {
    if (!IsDosPath(programName)) return WorkingFolderOf(programName);
    MakeDosDriveC(DosDriveCFolder(session));
    const DosPathResult folder = LinuxPathOf(FolderOf(programName), DosDrivesOf(session));
    if (!folder.ok()) throw CommandError(folder.error);
    return folder.path;
}

// From game.bat to the start, for a SNESKey that is a Linux program: Linux
// paths, started directly in the folder of the program the profile names.
void StartNative(Session& session, const std::string& dosLocation, const std::string& batPath) {
    const Profile& profile = session.profile;
    const std::string& profilePath = session.shared.CurrentProfilePath;
    if (profile.runBat) {
        const std::string failure = WriteWholeFile(
            batPath, GameBatText(SnesKeyCommandLine(dosLocation, profilePath, profile.Xtra())));
        if (!failure.empty()) throw CommandError(failure);
    }

    HideFrameUnderMinOnRun(session);
    const std::string folder = NativeWorkingFolderOf(session, profile.ProgName());
    session.ui().ProcessEvents();

    const StartResult started =
        profile.runBat
            ? session.processes.Start(batPath, {}, folder, WindowStyle::NormalWithFocus)
            : session.processes.Start(dosLocation, SnesKeyArguments(profilePath, profile.Xtra()),
                                      folder, WindowStyle::NormalWithFocus);
    if (started.taskId == 0) throw CommandError(started.error);
}

// From game.bat to the start, for a DOS SNESKey: everything it is handed is a
// DOS path, and it runs inside the DOS machine, in the drive and folder of the
// program the profile names.
void StartInDos(Session& session, const std::string& dosLocation, const std::string& batPath) {
    const Profile& profile = session.profile;
    MakeDosDriveC(DosDriveCFolder(session));
    const std::vector<DosDrive> drives = DosDrivesOf(session);
    const std::string commandLine = DosSnesKeyCommandLine(
        drives, dosLocation, session.shared.CurrentProfilePath, profile.Xtra());
    if (profile.runBat) {
        const std::string failure = WriteWholeFile(batPath, GameBatText(commandLine));
        if (!failure.empty()) throw CommandError(failure);
    }

    HideFrameUnderMinOnRun(session);
    const DosPlace place = DosPlaceOf(drives, profile.ProgName());
    session.ui().ProcessEvents();

    DosRunRequest request{drives, place.drive, place.folder, place.before};
    const DosPathResult bat = profile.runBat ? DosPathOf(batPath, drives) : DosPathResult{};
    if (!bat.ok()) throw CommandError(bat.error);
    // CALL, so that the DOS machine goes on to end after the batch file.
    request.commands.push_back(profile.runBat ? "CALL " + bat.path : commandLine);
    StartDosMachine(session, request);
}

// The steps after the gates; failures throw.
void WriteAndStart(Session& session, CommandScope& scope) {
    auto& profile = session.profile;
    const std::string dosLocation = session.config().Text(setting::DosLocation);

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

    const std::string batPath = session.programFolder + kPathSeparator + "game.bat";
    if (SnesKeyIsNative(session))
        StartNative(session, dosLocation, batPath);
    else
        StartInDos(session, dosLocation, batPath);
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
        const std::string dosLocation = session.config().Text(setting::DosLocation);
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

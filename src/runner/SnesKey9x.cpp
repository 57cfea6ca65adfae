#include <exception>
#include <string>

#include "files/ProfileWriter.h"
#include "keys/Validator.h"
#include "profile/CommandError.h"
#include "profile/Files.h"
#include "profile/Paths.h"
#include "profile/Settings.h"
#include "profile/Text.h"
#include "runner/CommandScope.h"
#include "runner/DriveSteps.h"
#include "runner/OwnSnesKey9x.h"
#include "runner/ProgramStart.h"
#include "runner/Runner.h"
#include "runner/WindowWalk.h"
#include "session/Session.h"

namespace zandrel {
namespace {

// Hides a window by its placement; every read or write that fails says
// "error" and the hiding goes on.
void HideByPlacement(Session& session, WindowId window) {
    if (!session.windows.ReadPlacement(window)) session.prompts.Message("error");
    if (!session.windows.WriteHiddenPlacement(window)) session.prompts.Message("error");
}

// Activate, About, minimise and hide, as the options and switches ask. The
// keys go to the focused window, which the start gave to SNESKey9X.
void DriveSnesKey9X(Session& session, const WindowWait& wait) {
    const DriveSteps steps = AskedDriveSteps(session);
    auto& windows = session.windows;

    session.ui().ProcessEvents();
    if (steps.activate) windows.SendKeys("^e");

    session.ui().ProcessEvents();
    const bool aboutAsked = steps.about;
    if (aboutAsked) {
        windows.SendKeys("%h");
        windows.SendKeys("a");
    }

    session.ui().ProcessEvents();
    const bool minimiseAsked = steps.minimise;
    if (minimiseAsked) {
        windows.SendKeys("%f");
        windows.SendKeys("{left}");
        windows.SendKeys("n");
    }

    session.ui().ProcessEvents();
    if (steps.hide) {
        // The keys are handled whenever SNESKey9X gets to them; a minimise
        // handled after the hiding would put the window back on the screen.
        if (minimiseAsked)
            WaitUntilOffScreen(session, session.shared.SNESKey9XWindow, wait.minimised, wait.pause);
        HideByPlacement(session, session.shared.SNESKey9XWindow);
        // The About window opens once SNESKey9X has handled the keys: give it
        // a moment when they were sent.
        const auto limit = aboutAsked ? wait.aboutWindow : std::chrono::milliseconds(0);
        HideByPlacement(session, FindAboutWindow(session, limit, wait.pause));
    }
}

// The open's own failure message, with the reason when there is one.
// Asks the SNESKey9X opened last to close, over the channel when it is
// Zandrel's own.
void PostCloseOpened(Session& session) {
    if (session.shared.SNESKey9XByChannel)
        CloseOwnSnesKey9X(session);
    else
        session.windows.PostClose(session.shared.SNESKey9XWindow);
}

std::string StartFailureMessage(const std::string& reason) {
    std::string message = "There was an error Running SNESKey9X!";
    if (!reason.empty()) message += "\r\n" + reason;
    return message;
}

std::string EndedEarlyText(const TaskOutput& output) {
    const std::string text = "It ended before it showed its window";
    if (output.logPath.empty()) return text + ".";
    if (output.tail.empty())
        return text + ", and printed nothing (its output goes to " + output.logPath + ").";
    return text + ". The last lines it printed:\r\n" + output.tail +
           "\r\nAll of its output is in " + output.logPath + ".";
}

void StartAutoRunProgram(Session& session) {
    auto& profile = session.profile;
    profile.SetProgName(RemoveSpaces(profile.ProgName()));
    const std::string folder = WorkingFolderOf(profile.ProgName());
    const StartResult started =
        session.processes.Start(profile.ProgName(), {}, folder, WindowStyle::MaximizedWithFocus);
    if (started.taskId == 0) throw CommandError(started.error);
}

// The steps after the gates; failures throw.
void WriteStartAndDrive(Session& session, CommandScope& scope, const WindowWait& wait) {
    auto& shared = session.shared;
    const auto& flags = shared.flags;
    const std::string windowsLocation = session.config().Text(setting::WindowsLocation);

    session.profile.changed = true;
    const std::string defaultSki = session.ProgramFile("Default.ski");
    WriteFile(session, defaultSki);  // its own gates decide; the open goes on
    shared.CurrentProfilePath = defaultSki;
    FillNoneOfEnabledPads(session);

    if (shared.SNESKey9XOpen) PostCloseOpened(session);
    session.editor.closeButtonVisible = true;
    HideFrameUnderMinOnRun(session);

    const StartResult started =
        session.processes.Start(windowsLocation, {ShortPathOf(shared.CurrentProfilePath)}, "",
                                WindowStyle::NormalWithFocus);
    shared.SNESKey9XWindow = static_cast<WindowId>(started.taskId);
    if (started.taskId == 0) {
        session.prompts.Message(StartFailureMessage(started.error));
        return;
    }
    session.ui().ProcessEvents();
    shared.SNESKey9XOpen = true;
    session.ui().ProcessEvents();

    // Zandrel's own SNESKey9X answers over their channel, also where its
    // window is not one that other programs can see; any other goes by its
    // window.
    const bool own = IsOwnCompanion(kOwnSnesKey9XName, windowsLocation);
    shared.SNESKey9XByChannel = own;
    shared.SNESKey9XWindow = own ? WaitForOwnWindow(session, wait, started.taskId)
                                 : FindSnesKey9XWindow(session, wait, started.taskId);
    if (shared.SNESKey9XWindow != 0 && own) {
        DriveOwnSnesKey9X(session, wait);
    } else if (shared.SNESKey9XWindow != 0) {
        session.windows.Activate(shared.SNESKey9XWindow);
        DriveSnesKey9X(session, wait);
    } else if (session.processes.HasEnded(started.taskId)) {
        // It failed after all (for example inside wine): as a failed start,
        // nothing is open and the command ends here.
        shared.SNESKey9XOpen = false;
        session.prompts.Message(
            StartFailureMessage(EndedEarlyText(session.processes.OutputOf(started.taskId))));
        return;
    } else {
        // Keys sent now would reach whatever window has the focus.
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(wait.mainWindow).count();
        std::string message = "SNESKey9X did not show its window within " +
                              std::to_string(seconds) +
                              " seconds, so it was not activated, minimised or hidden.";
        const TaskOutput output = session.processes.OutputOf(started.taskId);
        if (!output.logPath.empty()) message += "\r\nIts output goes to " + output.logPath + ".";
        session.prompts.Message(message);
    }

    session.ui().ProcessEvents();
    if (session.config().Yes(setting::Grab) || (flags.AutoReturnFocus && flags.AutoActivate9X)) {
        // On a Wayland desktop the focus comes back only as the window that
        // has it (SNESKey9X's) hands it on.
        const bool handsOn = own && shared.SNESKey9XWindow != 0;
        session.ui().FocusEditor(handsOn ? FocusTokenOfOwnSnesKey9X(session, wait) : "");
    }

    session.ui().ProcessEvents();
    if (session.profile.autoProg) StartAutoRunProgram(session);

    scope.RestoreProfilePath();
    if (flags.AutoCloseAfterRun && flags.AutoRun) session.ui().CloseFrame();
}

}  // namespace

void OpenIn9X(Session& session, const WindowWait& wait) {
    CommandScope scope(session);
    try {
        if (!ValidUnlessSwitchedOff(session)) return;
        if (!FileExists(session.config().Text(setting::WindowsLocation))) {
            session.prompts.Message(
                "You Must enter a valid SNESKey9X.EXE Location\r\n"
                "      Please click Settings then Program Locations.");
            return;
        }
        WriteStartAndDrive(session, scope, wait);
    } catch (const std::exception& failure) {
        scope.RestoreProfilePath();
        session.prompts.Message(RunFailureMessage(failure.what()));
    }
}

void Close9X(Session& session) {
    auto& shared = session.shared;
    if (shared.SNESKey9XWindow != 0)
        PostCloseOpened(session);
    else
        session.prompts.Message("SNESKey9X is not open.");
    session.editor.closeButtonVisible = false;
    shared.SNESKey9XOpen = false;
}

void CloseOnExit(Session& session) {
    const auto& flags = session.shared.flags;
    if (session.config().Yes(setting::CloseS) && !(flags.AutoCloseAfterRun && flags.AutoRun) &&
        session.shared.SNESKey9XOpen)
        PostCloseOpened(session);
}

}  // namespace zandrel

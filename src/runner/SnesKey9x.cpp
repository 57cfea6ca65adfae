#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// One open command, from its gates to its end. With Zandrel's own
// SNESKey9X it goes on from the event loop as the answers come in, a small
// state machine whose states are the steps below: each sends one request and
// the next step runs once it was answered (or was not within its wait), so
// the user-interface thread never waits for SNESKey9X. Any other SNESKey9X
// is driven through its window, with the steps run one after another.
class OpenCommand : public PendingCommand, public std::enable_shared_from_this<OpenCommand> {
  public:
    // Step 1: the profile path it puts back however it ends.
    OpenCommand(Session& session, const WindowWait& wait, std::function<void()> ended)
        : session_(session),
          wait_(wait),
          rememberedPath_(session.shared.CurrentProfilePath),
          ended_(std::move(ended)) {}

    // Steps 2 to 7; the rest follows at once or once answered.
    void Begin() {
        // A later open (also one that the events let run below) ends this one.
        session_.shared.pendingOpen = shared_from_this();
        Guarded([this] {
            if (!ValidUnlessSwitchedOff(session_)) return End();
            if (!FileExists(session_.config().Text(setting::WindowsLocation))) {
                session_.prompts.Message(
                    "You Must enter a valid SNESKey9X.EXE Location\r\n"
                    "      Please click Settings then Program Locations.");
                return End();
            }
            auto& shared = session_.shared;
            session_.profile.changed = true;
            const std::string defaultSki = session_.ProgramFile("Default.ski");
            WriteFile(session_, defaultSki);  // its own gates decide; the open goes on
            shared.CurrentProfilePath = defaultSki;
            FillNoneOfEnabledPads(session_);
            if (!shared.SNESKey9XOpen) return Start();
            if (!shared.SNESKey9XByChannel) {
                session_.windows.PostClose(shared.SNESKey9XWindow);
                return Start();
            }
            // The one opened before stops listening once it has answered:
            // only then can the new start be the one that listens.
            CloseOwnSnesKey9X(session_, Then([this](const auto&) { Start(); }), wait_);
        });
    }

    void Abandon() override { End(); }

  private:
    // Steps 8 to 11, then the window.
    void Start() {
        auto& shared = session_.shared;
        windowsLocation_ = session_.config().Text(setting::WindowsLocation);
        session_.editor.closeButtonVisible = true;
        HideFrameUnderMinOnRun(session_);

        started_ =
            session_.processes.Start(windowsLocation_, {ShortPathOf(shared.CurrentProfilePath)}, "",
                                     WindowStyle::NormalWithFocus);
        shared.SNESKey9XWindow = static_cast<WindowId>(started_.taskId);
        if (started_.taskId == 0) {
            session_.prompts.Message(StartFailureMessage(started_.error));
            return End();
        }
        if (!LetEventsRun()) return;
        shared.SNESKey9XOpen = true;
        if (!LetEventsRun()) return;

        // Zandrel's own SNESKey9X answers over their channel, also where its
        // window is not one that other programs can see; any other goes by
        // its window.
        own_ = IsOwnCompanion(kOwnSnesKey9XName, windowsLocation_);
        shared.SNESKey9XByChannel = own_;
        if (own_) {
            deadline_ = std::chrono::steady_clock::now() + wait_.mainWindow;
            return LookForOwnWindow();
        }
        shared.SNESKey9XWindow = FindSnesKey9XWindow(session_, wait_, started_.taskId);
        if (shared.SNESKey9XWindow != 0) {
            session_.windows.Activate(shared.SNESKey9XWindow);
            DriveSnesKey9X(session_, wait_);
        }
        AfterDriving();
    }

    // Asks its state until it says its window is shown: the started one's,
    // or, once that start has ended (handing its profile over), the running
    // one's; before that, a running one shows the profile it had. Whether
    // the start has ended is read before asking, since it ends after the
    // running one took the profile.
    void LookForOwnWindow() {
        const bool ended = session_.processes.HasEnded(started_.taskId);
        Ask({std::string(own9x::kState), {}}, [this, ended](const auto& answer) {
            const WindowId window = ShownWindow(answer);
            if (window != 0 && (ended || window == static_cast<WindowId>(started_.taskId))) {
                session_.shared.SNESKey9XWindow = window;
                drive_ = OwnDriveRequests(session_);
                return DriveOwn(0);
            }
            if (ended || std::chrono::steady_clock::now() >= deadline_) {
                session_.shared.SNESKey9XWindow = 0;
                return AfterDriving();
            }
            auto self = shared_from_this();
            session_.own9x.After(wait_.pause,
                                 [self] { self->Guarded([&] { self->LookForOwnWindow(); }); });
        });
    }

    // Activate, About, minimise, hide: request `next` and those after it.
    void DriveOwn(std::size_t next) {
        if (next == drive_.size()) return AfterDriving();
        Ask(drive_[next], [this, next](const auto& answer) {
            SayWhetherHidden(session_, drive_[next], answer);
            DriveOwn(next + 1);
        });
    }

    // What the open says when no window came, then the focus.
    void AfterDriving() {
        auto& shared = session_.shared;
        if (shared.SNESKey9XWindow == 0 && session_.processes.HasEnded(started_.taskId)) {
            // It failed after all (for example inside wine): as a failed start,
            // nothing is open and the command ends here.
            shared.SNESKey9XOpen = false;
            session_.prompts.Message(
                StartFailureMessage(EndedEarlyText(session_.processes.OutputOf(started_.taskId))));
            return End();
        }
        if (shared.SNESKey9XWindow == 0) {
            // Keys sent now would reach whatever window has the focus.
            const auto seconds =
                std::chrono::duration_cast<std::chrono::seconds>(wait_.mainWindow).count();
            std::string message = "SNESKey9X did not show its window within " +
                                  std::to_string(seconds) +
                                  " seconds, so it was not activated, minimised or hidden.";
            const TaskOutput output = session_.processes.OutputOf(started_.taskId);
            if (!output.logPath.empty())
                message += "\r\nIts output goes to " + output.logPath + ".";
            session_.prompts.Message(message);
        }

        if (!LetEventsRun()) return;
        const auto& flags = shared.flags;
        if (!session_.config().Yes(setting::Grab) &&
            !(flags.AutoReturnFocus && flags.AutoActivate9X))
            return Finish();
        // On a Wayland desktop the focus comes back only as the window that
        // has it (SNESKey9X's) hands it on.
        if (!own_ || shared.SNESKey9XWindow == 0) {
            session_.ui().FocusEditor("");
            return Finish();
        }
        Ask({std::string(own9x::kFocusToken), {}}, [this](const auto& answer) {
            session_.ui().FocusEditor(Answered(answer, own9x::kToken) ? answer->argument : "");
            Finish();
        });
    }

    // Steps 18 to 21.
    void Finish() {
        if (!LetEventsRun()) return;
        if (session_.profile.autoProg) StartAutoRunProgram(session_);
        const auto& flags = session_.shared.flags;
        const bool closeAfter = flags.AutoCloseAfterRun && flags.AutoRun;
        session_.shared.CurrentProfilePath = rememberedPath_;
        Leave();
        if (closeAfter) session_.ui().CloseFrame();
        End();
    }

    // Lets pending window events run; false when they ended this command (a
    // new open, the close command, the exit).
    bool LetEventsRun() {
        session_.ui().ProcessEvents();
        return !done_;
    }

    // It no longer waits: a later open or the exit has nothing to abandon.
    void Leave() {
        if (session_.shared.pendingOpen.get() == this) session_.shared.pendingOpen.reset();
    }

    // Its end, whichever way it came: the profile path back, the automatic
    // run over. Nothing is done when it ended before.
    void End() {
        Leave();
        if (done_) return;
        done_ = true;
        session_.shared.CurrentProfilePath = rememberedPath_;
        session_.shared.flags.AutoRun = false;
        if (auto ended = std::move(ended_)) ended();
    }

    // Sends a request of this command; `then` runs once it was answered.
    void Ask(const LocalMessage& request,
             std::function<void(const std::optional<LocalMessage>&)> then) {
        session_.own9x.Ask(request, wait_.answer, Then(std::move(then)));
    }

    // What runs once an answer came: nothing once the command was abandoned.
    CompanionChannel::Answered Then(std::function<void(const std::optional<LocalMessage>&)> then) {
        session_.shared.pendingOpen = shared_from_this();
        return [self = shared_from_this(), then = std::move(then)](auto answer) {
            self->Guarded([&] { then(answer); });
            self->session_.ui().ShowState();
        };
    }

    // Runs a step unless the command was abandoned; a failure ends the
    // command with its message, the profile path put back.
    void Guarded(const std::function<void()>& step) {
        if (done_) return;
        try {
            step();
        } catch (const std::exception& failure) {
            session_.shared.CurrentProfilePath = rememberedPath_;
            session_.prompts.Message(RunFailureMessage(failure.what()));
            End();
        }
    }

    Session& session_;
    const WindowWait wait_;
    const std::string rememberedPath_;
    std::function<void()> ended_;
    bool done_ = false;
    bool own_ = false;
    std::string windowsLocation_;
    StartResult started_;
    std::chrono::steady_clock::time_point deadline_;
    std::vector<LocalMessage> drive_;
};

}  // namespace

void OpenIn9X(Session& session, const WindowWait& wait, std::function<void()> ended) {
    if (auto pending = std::move(session.shared.pendingOpen)) pending->Abandon();
    std::make_shared<OpenCommand>(session, wait, std::move(ended))->Begin();
}

void Close9X(Session& session) {
    auto& shared = session.shared;
    // An open still driving it goes no further.
    if (auto pending = std::move(shared.pendingOpen)) pending->Abandon();
    if (shared.SNESKey9XWindow != 0)
        PostCloseOpened(session);
    else
        session.prompts.Message("SNESKey9X is not open.");
    session.editor.closeButtonVisible = false;
    shared.SNESKey9XOpen = false;
}

void CloseOnExit(Session& session) {
    if (auto pending = std::move(session.shared.pendingOpen)) pending->Abandon();
    const auto& flags = session.shared.flags;
    if (session.config().Yes(setting::CloseS) && !(flags.AutoCloseAfterRun && flags.AutoRun) &&
        session.shared.SNESKey9XOpen)
        PostCloseOpened(session);
}

}  // namespace zandrel

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/FrameWindow.h"
#include "linux/DosBoxMachine.h"
#include "linux/LocalCompanionChannel.h"
#include "linux/LocalHandOver.h"
#include "linux/QtDisplay.h"
#include "linux/QtProcesses.h"
#include "linux/QtPrompts.h"
#include "linux/QtSettingsStore.h"
#include "linux/WaylandActivation.h"
#include "linux/X11NativeKeys.h"
#include "linux/X11WindowSystem.h"
#include "profile/Paths.h"
#include "session/Session.h"
#include "startup/HandOver.h"
#include "startup/ProgramFolder.h"
#include "startup/Startup.h"
#include "startup/TerminalOptions.h"
#include "startup/X11QtOptions.h"

int main(int argc, char* argv[]) {
    // A plain start while Zandrel runs brings that one back, before this one
    // opens any window; one without any words needs no Qt for it.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    switch (zandrel::FindTerminalOption(arguments)) {
        case zandrel::TerminalOption::Help:
            std::fputs(zandrel::TerminalUsage().c_str(), stdout);
            return 0;
        case zandrel::TerminalOption::Version:
            std::fputs(zandrel::VersionLine().c_str(), stdout);
            return 0;
        case zandrel::TerminalOption::None:
            break;
    }
    const bool plain = zandrel::HandsOverToRunning(arguments);
    // The desktop's token for this start lets that one's window come to the front.
    const std::string activationToken = qEnvironmentVariable("XDG_ACTIVATION_TOKEN").toStdString();
    if (plain && zandrel::AskRunningToComeBack(zandrel::HandOverAddressHere(), activationToken))
        return 0;

    // Qt takes its own options (-platform, -display, -style, -session, ...)
    // out of argv; the words it leaves are Zandrel's command line, and Qt's
    // options alone make a plain start too.
    std::optional<zandrel::ExitWithoutDisplay> withoutDisplay(std::in_place, "zandrel");
    QApplication app(argc, argv);
    withoutDisplay.reset();
    zandrel::ShareQtDisplay();
    arguments.assign(argv + 1, argv + argc);
    // Qt's other platforms leave its X11 options, which are no profiles either.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        arguments = zandrel::WithoutX11QtOptions(arguments);
    // One Zandrel of a user on a display holds the hand-over; a plain start
    // that finds it held (also by one starting at this moment) hands over.
    // One that started with words leaves the hand-over to a Zandrel that
    // already has it.
    zandrel::FrameWindow* shown = nullptr;
    const auto comeBack = [&shown](const std::string& token) {
        if (shown) shown->ComeBack(token);
    };
    zandrel::HandOverListener handOverListener;
    const QString handOver = zandrel::HandOverAddressHere();
    std::string problem;
    if (plain || zandrel::HandsOverToRunning(arguments)) {
        switch (handOverListener.ListenOrBringBack(handOver, comeBack, activationToken, problem)) {
            case zandrel::Claim::HandedOver:
                return 0;
            case zandrel::Claim::Unanswered:
                std::fputs(
                    "zandrel: the Zandrel that runs on this display does not answer; this one "
                    "runs on its own\n",
                    stderr);
                break;
            case zandrel::Claim::Failed:
            case zandrel::Claim::Listening:
                break;
        }
    } else if (const zandrel::ListenResult listening = handOverListener.Listen(handOver, comeBack);
               listening.state == zandrel::ListenResult::State::Failed) {
        problem = listening.problem;
    }
    if (!problem.empty())
        std::fprintf(stderr, "zandrel: a later start cannot bring this one back: %s\n",
                     problem.c_str());

    // The resources live in the static zandrel_gui library, so they must be registered by hand.
    Q_INIT_RESOURCE(zandrel_ui);
    QApplication::setApplicationName(QStringLiteral("Zandrel"));
    // The desktop entry's name: Wayland desktops find the program's name and
    // icon by it (its windows' app id), for the top bar and the task switcher.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zandrel.Zandrel"));
    QApplication::setOrganizationName(QStringLiteral("Zandrel"));
    // The frame may be hidden to the notification area while a message box
    // opens and closes; only closing the frame ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    zandrel::QtSettingsStore settings;
    zandrel::QtPrompts prompts;
    zandrel::QtProcesses processes;
    zandrel::X11WindowSystem windows;
    const zandrel::X11NativeKeys nativeKeys;
    const std::string executableFolder =
        QDir::cleanPath(QApplication::applicationDirPath()).toStdString();
    const std::string programFolder =
        zandrel::ChooseProgramFolder(executableFolder, zandrel::UserDataHome());
    // What DOSBox says lands beside the files Zandrel writes.
    zandrel::DosBoxMachine dos(programFolder + "/dosbox.log");
    zandrel::LocalCompanionChannel own9x;
    zandrel::Session session({settings, prompts, processes, windows, dos, nativeKeys, own9x},
                             programFolder);
    session.companionFolder = executableFolder;
    session.arguments = std::move(arguments);

    zandrel::FrameWindow frame(session);
    // Without a token (a start from a terminal) the frame asks for one of its
    // own, which a desktop that does not grant it turns into a request for the
    // user's attention ("Zandrel is ready"): a start always shows.
    frame.SetActivation(zandrel::ActivateShownWindow);
    // Requests are answered once events run, which is from here on.
    shown = &frame;
    prompts.beforeShow = [&frame] { frame.Render(); };
    zandrel::RunStartup(session);
    if (session.shared.Exiting) return 0;
    return app.exec();
}

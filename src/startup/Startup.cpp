#include "startup/Startup.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editorlogic/Commands.h"
#include "editorlogic/PadClicks.h"
#include "editorlogic/QuickButtons.h"
#include "editorlogic/Skins.h"
#include "files/LineReader.h"
#include "files/ProfileList.h"
#include "files/ProfileReader.h"
#include "profile/Files.h"
#include "profile/PadTable.h"
#include "profile/Paths.h"
#include "profile/Settings.h"
#include "runner/Runner.h"
#include "session/Mode.h"
#include "session/Session.h"
#include "startup/CommandLine.h"

namespace zandrel {
namespace {

void ApplyPadEnableSettings(Session& session) {
    for (Pad pad : kPads) {
        const bool ticked = session.PadEnabled(pad);
        // The window is built with only chkPad1 ticked. A box that changes runs
        // its click handling, which writes the value back.
        if (ticked != (pad == Pad::Snes1)) ClickPadEnable(session, pad, ticked);
    }
}

void ShowStartPad(Session& session) {
    const std::string padType = session.config().Text(setting::PadType);
    for (Pad pad : kPads)
        if (padType == RowOf(pad).padType) ClickPad(session, pad);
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

// Each read of a file this large shows a message, so a start keeps all its
// reads of one.
bool TooLargeToRead(const std::string& path) {
    return LineReader(path).Size() > kMaxProfileBytes;
}

// Refreshes the profile list so that its selection names a profile without
// reading it.
template <typename Refresh>
void SelectWithoutReading(Session& session, const Refresh& refresh) {
    session.shared.SkipProfileLoad = true;
    refresh();
    session.shared.SkipProfileLoad = false;
}

// What the start-up does after the command line's run, which may end later
// than the start-up's first part.
struct StartupTail {
    bool plainStart = false;
    bool firstRun = false;
    bool readLastAgain = false;
    bool readOnce = false;
    std::vector<std::string> listing;

    std::function<void()> Refresh(Session& session) {
        return [this, &session] {
            if (plainStart)
                RefreshDirFrom(session, listing);
            else
                RefreshDir(session);
        };
    }
};

void FinishStartup(Session& session, StartupTail& tail) {
    Settings config = session.config();
    const auto refresh = tail.Refresh(session);
    bool lastRead = false;
    if (tail.readLastAgain) {
        auto& current = session.shared.CurrentProfilePath;
        current = config.Text(setting::LastLoad);
        lastRead = LoadSettings(session, current);
        if (tail.readOnce) {
            const std::string read = current;
            SelectWithoutReading(session, refresh);
            if (session.editor.profileSelected >= 0 && !(lastRead && current == read))
                LoadSettings(session, current);
        } else {
            refresh();
        }
    }
    // A last profile that is gone (or never was saved) gives a new one.
    if (!lastRead) NewProfile(session);
    if (tail.firstRun) ProgramLocationsCommand(session);
    config.WriteYes(setting::FirstRun, false);

    session.editor.editorVisible = true;
    session.ui().ShowEditor();
    LoadPadSkins(session);
    LoadPadFontColors(session);
}

}  // namespace

void RunStartup(Session& session) {
    Settings config = session.config();
    session.shared.OptionsStartTab = 1;
    config.StoreStartupDefaults([&session](std::string_view name) {
        return session.programFolder + kPathSeparator + std::string(name);
    });
    session.shared.SkipProfileLoad = false;
    LoadQuickButtonCaptions(session);
    ApplyPadEnableSettings(session);

    LayOutStoredMode(session);

    const bool loadLast = config.Yes(setting::LoadLast);
    session.editor.profileFolder = session.programFolder;
    session.profile.changed = false;
    const std::string lastLoad = config.Text(setting::LastLoad);
    session.shared.CurrentProfilePath =
        loadLast ? lastLoad : session.ProgramFile(DefaultProfileName(config.StoredMode()));

    // Without command-line words nothing runs before the list is refreshed for
    // the last time, so nothing writes into the program folder meanwhile: the
    // folder is read once. With them, a run may write the default profile.
    auto tail = std::make_shared<StartupTail>();
    tail->plainStart = !HasCommandWords(session.arguments);
    if (tail->plainStart) tail->listing = ListProfileFiles(session.editor.profileFolder);
    const auto refresh = tail->Refresh(session);

    tail->firstRun = config.Yes(setting::FirstRun);
    tail->readLastAgain = !tail->firstRun && loadLast;
    // A plain start that reads the last profile again below reads it only
    // once: reading the same file twice in a row gives what one read gives.
    // The list's selection here reads now only a file other than that one.
    tail->readOnce = tail->plainStart && tail->readLastAgain && !TooLargeToRead(lastLoad);
    if (tail->readOnce) {
        SelectWithoutReading(session, refresh);
        const auto& current = session.shared.CurrentProfilePath;
        if (session.editor.profileSelected >= 0 && current != lastLoad)
            LoadSettings(session, current);
    } else {
        refresh();
    }

    session.ui().AddTrayIcon();
    session.shared.SNESKey9XOpen = false;
    ShowStartPad(session);

    const bool allFound = ObeyCommandLine(session);
    if (session.shared.flags.AutoRun && allFound) {
        if (config.StoredMode() != Mode::NineX) {
            RunDos(session);
        } else {
            // The open may go on from the event loop; the start-up goes on
            // once it has ended.
            OpenIn9X(session, WindowWait{}, [&session, tail] {
                if (!session.shared.Exiting) FinishStartup(session, *tail);
            });
            return;
        }
        if (session.shared.Exiting) return;
    }
    FinishStartup(session, *tail);
}

void RunExit(Session& session) {
    CloseOnExit(session);
    session.ui().RemoveTrayIcon();
}

}  // namespace zandrel

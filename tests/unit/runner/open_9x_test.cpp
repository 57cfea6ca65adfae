// Opening in SNESKey9X: the start, the window walk, the keys and the hiding,
// the auto-run program, and closing it again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "doubles/TestSession.h"
#include "runner/Runner.h"

namespace zandrel {
namespace {

using namespace std::chrono_literals;
using test::TestSession;
using Strings = std::vector<std::string>;

// Short waits keep the tests quick; the walk's logic is the same.
const WindowWait kQuickWait{200ms, 100ms, 100ms, 10ms};

// Tests share one fake session with a real temporary folder. The folder of SNESKey9X has a space
// in its name, so a start that split or squeezed the path would not match the location the first
// test expects. The fake desktop holds Zandrel's own window, 11, and SNESKey9X's, 12.
class Open9XTest : public ::testing::Test {
  protected:
    Open9XTest() {
        std::filesystem::create_directories(t.folder.File("sk 9x"));
        std::filesystem::create_directories(t.folder.File("games"));
        t.folder.Write("sk 9x/sneskey9x.exe", "");
        location = t.folder.File("sk 9x/sneskey9x.exe");
        // The five driving options are left out, so they count as not set until a test calls
        // Options. MinOnRun has to be here, because an open without it stops with a general error
        // before the start.
        t.settings.values = {{"Validate", "False"},
                             {"WindowsLocation", location},
                             {"MinOnRun", "False"},
                             {"Mode", "9X"}};
        // A marker for the user's own profile. An open points this path at Default.ski for a
        // while, and the tests check that every way out of it, good or bad, brings the marker
        // back.
        t.session.shared.CurrentProfilePath = "/somewhere/mine.ski";
        t.windows.AddWindow(11, "Zandrel");
        t.windows.AddWindow(12, "SNESKEY9X v1.3 - Default.ski");
    }
    void Open() { OpenIn9X(t.session, kQuickWait); }
    // Takes the raw setting texts instead of bools, so that a test can also pass "true" or an
    // empty string, which must not count as "True".
    void Options(const char* activate, const char* clickOpen, const char* minimize,
                 const char* hide, const char* grab) {
        t.settings.values["Activate"] = activate;
        t.settings.values["ClickOpen"] = clickOpen;
        t.settings.values["Minimize"] = minimize;
        t.settings.values["Hide"] = hide;
        t.settings.values["Grab"] = grab;
    }
    // The file an open writes the profile to and hands to SNESKey9X as its one argument.
    std::string DefaultSki() const { return t.folder.File("Default.ski"); }

    TestSession t;
    std::string location;
};

// The full path through an open with every option on: write Default.ski, start, find the window,
// send the keys, hide both windows, then give the focus back to the editor.
TEST_F(Open9XTest, StartsFindsAndDrivesTheWindowAsTheOptionsSay) {
    Options("True", "True", "True", "True", "True");
    t.windows.AddWindow(13, "About SNESKey9X");
    // The fake desktop does nothing by itself on a key, so the test plays SNESKey9X's part: the
    // last key of the minimise sequence minimises window 12, which is what the open waits for
    // before it hides.
    t.windows.onKeys = [&](const std::string& keys) {
        if (keys == "n") t.windows.Minimise(12);
    };
    // Runs in the middle of the start, the moment when the swapped profile path can be seen. After
    // the open it is the user's path again.
    t.processes.onStart = [&] {
        EXPECT_TRUE(t.session.editor.closeButtonVisible);
        EXPECT_EQ(t.session.shared.CurrentProfilePath, DefaultSki());
    };
    Open();

    EXPECT_TRUE(t.prompts.messages.empty());
    ASSERT_EQ(t.processes.started.size(), 1u);
    EXPECT_EQ(t.processes.started[0].program, location);
    EXPECT_EQ(t.processes.started[0].arguments, Strings{DefaultSki()});
    // The window style comes from MinOnRun, which is "False" in the fixture.
    EXPECT_EQ(t.processes.started[0].style, WindowStyle::NormalWithFocus);
    EXPECT_TRUE(std::filesystem::exists(DefaultSki()));

    // Both key sequences, About first, even though the options dialog keeps
    // them exclusive.
    EXPECT_EQ(t.windows.log,
              (Strings{"activate 12", "keys ^e", "keys %h", "keys a", "keys %f", "keys {left}",
                       "keys n", "read 12", "hide 12", "read 13", "hide 13"}));
    // The order counts here: the focus goes back to the editor after the driving is done, and one
    // more round of events follows it.
    EXPECT_EQ(t.ui.calls, (Strings{"ProcessEvents", "ProcessEvents", "ProcessEvents",
                                   "ProcessEvents", "ProcessEvents", "ProcessEvents",
                                   "ProcessEvents", "FocusEditor", "ProcessEvents"}));
    // Window 13 holds the name in its title too, but 12 comes before it in the walk and is the one
    // recorded.
    EXPECT_EQ(t.session.shared.SNESKey9XWindow, 12u);
    EXPECT_TRUE(t.session.shared.SNESKey9XOpen);
    EXPECT_TRUE(t.session.editor.closeButtonVisible);
    EXPECT_EQ(t.session.shared.CurrentProfilePath, "/somewhere/mine.ski");
    // Writing Default.ski is no save of the user's profile, so after the open the profile still
    // counts as changed.
    EXPECT_TRUE(t.session.profile.changed);
}

TEST_F(Open9XTest, WalkTakesTheFirstTitleHoldingTheNameInAnyCase) {
    // Replaces the fixture's windows, so the walk meets 21 first. Its title has the name in the
    // middle and in another case, and still wins over the exact title of 22.
    t.windows.order = {21, 22, 23};
    t.windows.titles = {
        {21, "Editor - notes about sneskey9X.txt"}, {22, "SNESKey9X"}, {23, "sneskey9x"}};
    Open();
    EXPECT_EQ(t.session.shared.SNESKey9XWindow, 21u);

    // Only the first 255 characters of a title are looked at.
    t.windows.titles[21] = std::string(255, 'x') + "sneskey9x";
    // With 255 filler characters the name begins just past the part that is compared, so 21 no
    // longer matches and the walk goes on to 22.
    Open();
    EXPECT_EQ(t.session.shared.SNESKey9XWindow, 22u);
}

TEST_F(Open9XTest, WalkWaitsForTheWindowWhileEventsRun) {
    // Takes window 12 out of the walk, so that at first there is nothing to find.
    t.windows.order = {11};
    int looks = 0;
    t.ui.onProcessEvents = [&] {
        // The window turns up in the sixth round of events. An open that looked just once, or did
        // not let events run between its looks, would miss it.
        if (++looks == 6) t.windows.AddWindow(30, "SNESKey9X");
    };
    Options("True", "False", "False", "False", "False");
    Open();
    EXPECT_TRUE(t.prompts.messages.empty());
    EXPECT_EQ(t.session.shared.SNESKey9XWindow, 30u);
    EXPECT_EQ(t.windows.log, (Strings{"activate 30", "keys ^e"}));
}

// A start that worked but showed no window is not a failed start: the user gets one message, the
// driving is skipped, and the rest of the open, with the focus and the auto-run program, still
// takes place.
TEST_F(Open9XTest, WindowThatNeverAppearsEndsTheWaitAndSkipsTheDriving) {
    t.windows.order = {11};
    Options("True", "True", "True", "True", "True");
    t.session.profile.autoProg = true;
    t.session.profile.SetProgName(t.folder.File("games/play"));
    const auto begun = std::chrono::steady_clock::now();
    Open();
    EXPECT_LT(std::chrono::steady_clock::now() - begun, 5s);  // bounded, not a speed target

    // The message gives the wait in whole seconds, so the 200 ms of kQuickWait reads as 0.
    EXPECT_EQ(t.prompts.messages,
              Strings{"SNESKey9X did not show its window within 0 seconds, so it was not "
                      "activated, minimised or hidden."});
    EXPECT_TRUE(t.windows.log.empty());  // no keys to whatever has the focus
    EXPECT_EQ(t.session.shared.SNESKey9XWindow, 0u);
    // The program was started, so it counts as open although no window is known. The next open
    // will therefore try to close it first.
    EXPECT_TRUE(t.session.shared.SNESKey9XOpen);
    EXPECT_GT(t.ui.Count("ProcessEvents"), 4);  // events ran while it waited
    EXPECT_EQ(t.ui.Count("FocusEditor"), 1);
    ASSERT_EQ(t.processes.started.size(), 2u);  // the auto-run program still starts
    EXPECT_EQ(t.session.shared.CurrentProfilePath, "/somewhere/mine.ski");

    // A program whose output is kept (one run through wine) says where.
    t.prompts.messages.clear();
    // The pair is the last text printed and the file that holds all of it. Here just the file is
    // named; the text is for a SNESKey9X that ended early.
    t.processes.output = {"fixme:ver:GetCurrentPackageId", "/state/wine/sneskey9x.exe.log"};
    // This open finds the open flag set with window 0. Closing that one adds no message of its
    // own, or the count below would be 2.
    Open();
    ASSERT_EQ(t.prompts.messages.size(), 1u);
    EXPECT_TRUE(t.prompts.messages[0].ends_with(
        "hidden.\r\nIts output goes to /state/wine/sneskey9x.exe.log."));
}

// Each row sets the five options and the switches, and expects the exact log. A setting works by
// itself; a switch works only together with others, as the rows for /A, /R, /O, /M and /G show.
TEST_F(Open9XTest, KeysAndStepsFollowTheOptionsAndTheSwitches) {
    struct Case {
        const char* name;
        Strings options;  // Activate, ClickOpen, Minimize, Hide, Grab
        CommandLineFlags flags;
        Strings log;
        bool focus;
    };
    // AutoHide9X is on in a fresh set of flags, so a row that is to test the settings alone has to
    // turn it off.
    CommandLineFlags none;
    none.AutoHide9X = false;
    CommandLineFlags defaults;  // AutoHide9X alone acts only with AutoActivate9X
    CommandLineFlags activateOnly = defaults;
    activateOnly.AutoActivate9X = true;
    CommandLineFlags autoRunActivate = activateOnly;
    autoRunActivate.AutoRun = true;
    // All of these are set but AutoActivate9X is not, so the row expects nothing beyond the plain
    // activation.
    CommandLineFlags aboutWithoutActivate = none;
    aboutWithoutActivate.AutoClickAbout9X = true;
    aboutWithoutActivate.AutoMinimize9X = true;
    aboutWithoutActivate.AutoReturnFocus = true;
    aboutWithoutActivate.AutoRun = true;
    // About is left out here although the name says everything, so the row that uses it expects no
    // "keys %h" and no "keys a".
    CommandLineFlags everything = defaults;
    everything.AutoRun = true;
    everything.AutoActivate9X = true;
    everything.AutoMinimize9X = true;
    everything.AutoReturnFocus = true;
    CommandLineFlags about = activateOnly;
    about.AutoClickAbout9X = true;

    const Strings off{"False", "False", "False", "False", "False"};
    const Strings missing{"", "", "", "", ""};
    // No row has an About window on the desktop, so hiding ends with "read 0" and "hide 0": the
    // handle stays 0 and is used all the same. Nothing minimises window 12 in these rows either,
    // so the row with both /M and hiding goes on once the short wait has run out.
    const Case cases[] = {
        {"all off", off, none, {"activate 12"}, false},
        {"missing keys are not True", missing, defaults, {"activate 12"}, false},
        {"lower-case true is not True",
         {"true", "true", "true", "true", "true"},
         none,
         {"activate 12"},
         false},
        {"Activate",
         {"True", "False", "False", "False", "False"},
         none,
         {"activate 12", "keys ^e"},
         false},
        {"ClickOpen",
         {"False", "True", "False", "False", "False"},
         none,
         {"activate 12", "keys %h", "keys a"},
         false},
        {"Minimize",
         {"False", "False", "True", "False", "False"},
         none,
         {"activate 12", "keys %f", "keys {left}", "keys n"},
         false},
        {"Hide",
         {"False", "False", "False", "True", "False"},
         none,
         {"activate 12", "read 12", "hide 12", "read 0", "hide 0"},
         false},
        {"Grab", {"False", "False", "False", "False", "True"}, none, {"activate 12"}, true},
        {"/A without /R activates nothing but enables hiding",
         off,
         activateOnly,
         {"activate 12", "read 12", "hide 12", "read 0", "hide 0"},
         false},
        {"/R /A activates",
         off,
         autoRunActivate,
         {"activate 12", "keys ^e", "read 12", "hide 12", "read 0", "hide 0"},
         false},
        {"/A /O clicks About",
         off,
         about,
         {"activate 12", "keys %h", "keys a", "read 12", "hide 12", "read 0", "hide 0"},
         false},
        {"/O /M /G act only with /A", off, aboutWithoutActivate, {"activate 12"}, false},
        {"/R /A /M /G",
         off,
         everything,
         {"activate 12", "keys ^e", "keys %f", "keys {left}", "keys n", "read 12", "hide 12",
          "read 0", "hide 0"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Options(c.options[0].c_str(), c.options[1].c_str(), c.options[2].c_str(),
                c.options[3].c_str(), c.options[4].c_str());
        // An empty text in a row stands for a key that is not there at all. Options puts the keys
        // back for the next row.
        std::erase_if(t.settings.values, [](const auto& entry) { return entry.second.empty(); });
        // Set anew for each row, since an open clears AutoRun when it is done.
        t.session.shared.flags = c.flags;
        // The row before left SNESKey9X open. Without this reset the next log would begin with a
        // close request.
        t.session.shared.SNESKey9XOpen = false;
        t.windows.log.clear();
        t.ui.calls.clear();
        Open();
        EXPECT_EQ(t.windows.log, c.log);
        EXPECT_EQ(t.ui.Count("FocusEditor"), c.focus ? 1 : 0);
        // The automatic run is good for one open: whatever the row set, the flag is off
        // afterwards, so a later open by hand is not taken for an automatic one.
        EXPECT_FALSE(t.session.shared.flags.AutoRun);
    }
}

// With no About window its handle is 0, and both the read and the write of its style fail, which
// gives one "error" each. The main window 12 is hidden without a message.
TEST_F(Open9XTest, HidingWithoutAnAboutWindowSaysErrorForItsReadAndWrite) {
    Options("False", "False", "False", "True", "False");
    Open();
    EXPECT_EQ(t.prompts.messages, (Strings{"error", "error"}));
    EXPECT_EQ(t.windows.log, (Strings{"activate 12", "read 12", "hide 12", "read 0", "hide 0"}));

    // When the About keys were sent, the About window gets a moment to open.
    t.prompts.messages.clear();
    t.windows.log.clear();
    t.session.shared.SNESKey9XOpen = false;
    Options("False", "True", "False", "True", "False");
    t.ui.onProcessEvents = [&] {
        // Five entries are the activation, the two About keys, and the read and hide of window 12.
        // About thus appears only when the open is already looking for it. The check for 40 keeps
        // it from being added twice.
        if (t.windows.log.size() >= 5 && !t.windows.titles.count(40))
            t.windows.AddWindow(40, "About SNESKey9X");
    };
    Open();
    EXPECT_TRUE(t.prompts.messages.empty());
    EXPECT_EQ(t.windows.log, (Strings{"activate 12", "keys %h", "keys a", "read 12", "hide 12",
                                      "read 40", "hide 40"}));
}

TEST_F(Open9XTest, HidesOnlyOnceSnesKey9XHasHandledTheMinimiseKeys) {
    // A busy SNESKey9X minimises a while after the keys; hiding before that
    // would let the minimise put the window back on the screen.
    Options("False", "False", "True", "True", "False");
    int looks = 0;
    t.ui.onProcessEvents = [&] {
        // The count runs only while "keys n" is the last entry, so it measures the rounds after
        // the minimise keys. On the third the window minimises, and the new entry both shows the
        // order in the log and ends the condition.
        if (!t.windows.log.empty() && t.windows.log.back() == "keys n" && ++looks == 3) {
            t.windows.Minimise(12);
            t.windows.log.push_back("minimised 12");
        }
    };
    // The third wait is the one for the minimising. At a minute it cannot run out here, so the
    // hide must come from seeing the window minimised.
    OpenIn9X(t.session, WindowWait{200ms, 100ms, std::chrono::minutes(1), 10ms});
    EXPECT_EQ(t.windows.log, (Strings{"activate 12", "keys %f", "keys {left}", "keys n",
                                      "minimised 12", "read 12", "hide 12", "read 0", "hide 0"}));
}

TEST(WindowWaitTest, TheAboutWindowGetsAsLongAsTheMainWindow) {
    // A slow SNESKey9X opens About seconds after the keys; giving up early
    // leaves it shown and says "error".
    const WindowWait wait;
    EXPECT_EQ(wait.aboutWindow, wait.mainWindow);
}

// Window 77 is known only from the shared state, not from the desktop: the close goes to the
// recorded handle, without a walk. The check inside onStart proves that the close comes before the
// new start.
TEST_F(Open9XTest, AnEarlierSnesKey9XIsClosedFirst) {
    t.session.shared.SNESKey9XOpen = true;
    t.session.shared.SNESKey9XWindow = 77;
    Options("False", "False", "False", "False", "False");
    t.processes.onStart = [&] { EXPECT_EQ(t.windows.log, Strings{"close 77"}); };
    Open();
    EXPECT_EQ(t.windows.log, (Strings{"close 77", "activate 12"}));
}

TEST_F(Open9XTest, FailedStartSaysSoAndWhyAndLeavesTheCloseButtonShown) {
    // A task id of 0 is how the fake reports a failed start, and the failure text becomes the
    // second line of the message.
    t.processes.nextTaskId = 0;
    t.processes.failure = "Wine is not installed.";
    Open();
    EXPECT_EQ(t.prompts.messages,
              Strings{"There was an error Running SNESKey9X!\r\nWine is not installed."});
    EXPECT_TRUE(t.session.editor.closeButtonVisible);
    EXPECT_FALSE(t.session.shared.SNESKey9XOpen);
    EXPECT_EQ(t.session.shared.SNESKey9XWindow, 0u);
    EXPECT_TRUE(t.windows.log.empty());
    EXPECT_EQ(t.session.shared.CurrentProfilePath, "/somewhere/mine.ski");
}

// A process that ends before its window is seen counts as a failed start, unlike one that is
// merely slow. The three rows cover printed text with a log file, a log file alone, and neither.
TEST_F(Open9XTest, SnesKey9XThatEndsBeforeItsWindowFailsWithWhatItPrinted) {
    struct Case {
        TaskOutput output;
        std::string message;
    } cases[] = {
        {{"Application could not be started.\r\nShellExecuteEx failed: File not found.",
          "/state/wine/sneskey9x.exe.log"},
         "There was an error Running SNESKey9X!\r\nIt ended before it showed its window. The "
         "last lines it printed:\r\nApplication could not be started.\r\nShellExecuteEx failed: "
         "File not found.\r\nAll of its output is in /state/wine/sneskey9x.exe.log."},
        {{"", "/state/wine/sneskey9x.exe.log"},
         "There was an error Running SNESKey9X!\r\nIt ended before it showed its window, and "
         "printed nothing (its output goes to /state/wine/sneskey9x.exe.log)."},
        {{}, "There was an error Running SNESKey9X!\r\nIt ended before it showed its window."},
    };
    for (const auto& c : cases) {
        // A session of its own for each row, so no message or start carries over. The settings are
        // copied because the location must point at the file in the fixture's folder.
        TestSession fresh;
        fresh.settings.values = t.settings.values;
        // The options and flags set here would activate the window, give the focus back, start a
        // second program and close the frame after an open that worked. That is what gives the
        // checks for their absence a meaning.
        fresh.settings.values["Activate"] = "True";
        fresh.settings.values["Grab"] = "True";
        fresh.session.shared.flags.AutoRun = true;
        fresh.session.shared.flags.AutoCloseAfterRun = true;
        fresh.session.profile.autoProg = true;
        fresh.session.profile.SetProgName(t.folder.File("games/play"));
        // 4242 is the task id the fake gives to a start, so this marks SNESKey9X as ended from the
        // first look.
        fresh.processes.ended = {4242};
        fresh.processes.output = c.output;
        // Waiting the whole time would be a minute here: the end stops the wait.
        OpenIn9X(fresh.session, WindowWait{std::chrono::minutes(1), 100ms, 100ms, 10ms});

        EXPECT_EQ(fresh.prompts.messages, Strings{c.message});
        EXPECT_EQ(fresh.processes.started.size(), 1u);  // no auto-run program
        EXPECT_TRUE(fresh.windows.log.empty());         // no keys to whatever has the focus
        EXPECT_FALSE(fresh.session.shared.SNESKey9XOpen);
        EXPECT_EQ(fresh.session.shared.SNESKey9XWindow, 0u);
        EXPECT_TRUE(fresh.session.editor.closeButtonVisible);
        EXPECT_EQ(fresh.ui.Count("FocusEditor"), 0);
        EXPECT_EQ(fresh.ui.Count("CloseFrame"), 0);  // /C waits for the message to be read
    }
}

TEST_F(Open9XTest, ANewOpenWhileTheEventsRunEndsTheFirst) {
    Options("True", "False", "False", "False", "False");
    bool again = false;
    t.ui.onProcessEvents = [&] {
        // The exchange lets just the first round of events open again. Without it each nested open
        // would start another one.
        if (!std::exchange(again, true)) Open();
    };
    Open();
    // Both started; only the second went on to drive its window.
    EXPECT_EQ(t.processes.started.size(), 2u);
    EXPECT_EQ(std::count(t.windows.log.begin(), t.windows.log.end(), "keys ^e"), 1);
    // The second open begins while the first is still under way and has the path in use. It must
    // end with the user's path, not with Default.ski.
    EXPECT_EQ(t.session.shared.CurrentProfilePath, "/somewhere/mine.ski");
    EXPECT_EQ(t.session.shared.pendingOpen, nullptr);
    EXPECT_TRUE(t.prompts.messages.empty());
}

TEST_F(Open9XTest, GatesAndGeneralFailures) {
    // The location is checked before anything else, so this open leaves no trace: no Default.ski
    // and no close button.
    t.settings.values["WindowsLocation"] = "";
    Open();
    EXPECT_EQ(t.prompts.messages, Strings{"You Must enter a valid SNESKey9X.EXE Location\r\n"
                                          "      Please click Settings then Program Locations."});
    EXPECT_FALSE(std::filesystem::exists(DefaultSki()));
    EXPECT_FALSE(t.session.editor.closeButtonVisible);

    // A MinOnRun that is neither yes nor no fails after the file was written
    // and the close button was shown, before the start.
    t.prompts.messages.clear();
    t.settings.values["WindowsLocation"] = location;
    t.settings.values.erase("MinOnRun");
    Open();
    ASSERT_EQ(t.prompts.messages.size(), 1u);
    EXPECT_TRUE(t.prompts.messages[0].starts_with("There was an error!\r\n"));
    EXPECT_TRUE(std::filesystem::exists(DefaultSki()));
    EXPECT_TRUE(t.session.editor.closeButtonVisible);
    EXPECT_TRUE(t.processes.started.empty());
    EXPECT_EQ(t.session.shared.CurrentProfilePath, "/somewhere/mine.ski");
}

TEST_F(Open9XTest, AutoRunProgramStartsMaximisedInItsFolder) {
    Options("False", "False", "False", "False", "False");
    t.session.profile.autoProg = true;
    // Blanks are taken out of the program path for the start, so "my games/play it" runs as
    // "mygames/playit" in "mygames/". Default.ski keeps the path as the user typed it.
    t.session.profile.SetProgName(t.folder.File("my games/play it"));
    std::filesystem::create_directories(t.folder.File("mygames"));
    Open();
    ASSERT_EQ(t.processes.started.size(), 2u);
    const auto& program = t.processes.started[1];
    EXPECT_EQ(program.program, t.folder.File("mygames/playit"));
    EXPECT_TRUE(program.arguments.empty());
    EXPECT_EQ(program.workingDirectory, t.folder.File("mygames/"));
    EXPECT_EQ(program.style, WindowStyle::MaximizedWithFocus);
    EXPECT_TRUE(t.folder.Read("Default.ski")
                    .ends_with("SKIProgPath = " + t.folder.File("my games/play it") + "\r\n"));

    // Its failing start is a general failure.
    t.prompts.messages.clear();
    t.processes.started.clear();
    t.processes.onStart = [&] {
        // The fake has already recorded a start when this runs, so a size of 2 means the auto-run
        // program. SNESKey9X itself starts well and only the second start gets the failing id 0.
        if (t.processes.started.size() == 2) t.processes.nextTaskId = 0;
    };
    t.processes.nextTaskId = 4242;
    Open();
    ASSERT_EQ(t.prompts.messages.size(), 1u);
    EXPECT_TRUE(t.prompts.messages[0].starts_with("There was an error!\r\n"));
    EXPECT_EQ(t.session.shared.CurrentProfilePath, "/somewhere/mine.ski");
}

TEST_F(Open9XTest, AutomaticOpenWithCloseLeavesSnesKey9XRunning) {
    Options("False", "False", "False", "False", "False");
    t.settings.values["CloseS"] = "True";
    auto& flags = t.session.shared.flags;
    flags.AutoRun = true;
    flags.AutoCloseAfterRun = true;
    // Closing the frame leads to CloseOnExit while the open is still on the stack. The user's path
    // must be back by then, but AutoRun must still be set: CloseOnExit needs it, with
    // AutoCloseAfterRun, to leave SNESKey9X running. It is cleared only after that.
    t.ui.onClose = [&] {
        EXPECT_EQ(t.session.shared.CurrentProfilePath, "/somewhere/mine.ski");
        CloseOnExit(t.session);
    };
    Open();
    EXPECT_EQ(t.ui.Count("CloseFrame"), 1);
    EXPECT_EQ(t.windows.log, Strings{"activate 12"});  // no close request
    EXPECT_FALSE(flags.AutoRun);
}

TEST_F(Open9XTest, CloseCommand) {
    t.session.editor.closeButtonVisible = true;
    t.session.shared.SNESKey9XOpen = true;
    t.session.shared.SNESKey9XWindow = 12;
    Close9X(t.session);
    EXPECT_EQ(t.windows.log, Strings{"close 12"});
    EXPECT_TRUE(t.prompts.messages.empty());
    EXPECT_FALSE(t.session.editor.closeButtonVisible);
    EXPECT_FALSE(t.session.shared.SNESKey9XOpen);
    // Closing resets the open flag but keeps the old handle, so a handle that is not 0 does not
    // prove that SNESKey9X is open.
    EXPECT_EQ(t.session.shared.SNESKey9XWindow, 12u);

    t.windows.log.clear();
    t.session.editor.closeButtonVisible = true;
    // With no window recorded there is nothing to ask, and the user is told so. The button goes
    // away in this case too.
    t.session.shared.SNESKey9XWindow = 0;
    Close9X(t.session);
    EXPECT_EQ(t.prompts.messages, Strings{"SNESKey9X is not open."});
    EXPECT_TRUE(t.windows.log.empty());
    EXPECT_FALSE(t.session.editor.closeButtonVisible);
}

// SNESKey9X is closed on exit when CloseS is exactly "True" and it is open. The one exception is
// AutoRun together with AutoCloseAfterRun; either of them alone still closes it, as the second and
// third rows show.
TEST_F(Open9XTest, CloseOnExitFollowsCloseSTheOpenFlagAndTheAutomaticRun) {
    struct Case {
        const char* closeS;
        bool open, autoRun, autoClose, closes;
    };
    const Case cases[] = {
        {"True", true, false, false, true},   {"True", true, true, false, true},
        {"True", true, false, true, true},    {"True", true, true, true, false},
        {"True", false, false, false, false}, {"true", true, false, false, false},
        {"", true, false, false, false},
    };
    for (const auto& c : cases) {
        t.windows.log.clear();
        t.settings.values["CloseS"] = c.closeS;
        t.session.shared.SNESKey9XOpen = c.open;
        t.session.shared.SNESKey9XWindow = 12;
        t.session.shared.flags.AutoRun = c.autoRun;
        t.session.shared.flags.AutoCloseAfterRun = c.autoClose;
        CloseOnExit(t.session);
        // The row's values are printed on a failure, since these cases have no names.
        EXPECT_EQ(t.windows.log, c.closes ? Strings{"close 12"} : Strings{})
            << c.closeS << c.open << c.autoRun << c.autoClose;
    }
}

// Zandrel's own SNESKey9X, reached over their channel: a fake of it that
// does what it is asked and says so.
class OwnSnesKey9XTest : public Open9XTest {
  protected:
    // Same session as the base, but the location now names Zandrel's own SNESKey9X, and the base's
    // window 12 leaves the walk. An open that fell back to the window walk would find nothing.
    OwnSnesKey9XTest() {
        std::filesystem::create_directories(t.folder.File("lib"));
        t.folder.Write("lib/sneskey9x", "");
        location = t.folder.File("lib/sneskey9x");
        t.settings.values["WindowsLocation"] = location;
        t.windows.order = {11};  // its window is not one Zandrel can see
        t.processes.onStart = [this] { running = true; };
        t.own9x.answer = [this](const LocalMessage& request) -> std::optional<LocalMessage> {
            // No value stands for nobody listening, which is the case before the start and after a
            // close.
            if (!running) return std::nullopt;
            const std::string& word = request.word;
            // The answer carries the process id, by which the open tells the SNESKey9X it started
            // from another one already running.
            if (word == "state") return LocalMessage{"shown", std::to_string(pid)};
            if (word == "activate") return LocalMessage{"active", ""};
            if (word == "about") {
                about = true;
                return LocalMessage{"shown", ""};
            }
            if (word == "minimize") return LocalMessage{"minimized", ""};
            if (word == "token") return LocalMessage{"token", "focus-1"};
            if (word == "hide" && request.argument == "window") return LocalMessage{"hidden", ""};
            // Any hide that is not for the main window is for About, and that one can only be
            // hidden once an "about" request has opened it.
            if (word == "hide") return LocalMessage{about ? "hidden" : "none", ""};
            if (word == "close") running = false;
            return LocalMessage{"closed", ""};
        };
    }

    // The open goes on as the answers come in: here all of them, at once.
    void Open() {
        // The base method is not virtual, so this one merely hides it. Tests that need to stop
        // between two answers call Open9XTest::Open and deliver the answers themselves.
        Open9XTest::Open();
        t.own9x.RunPending();
    }

    bool running = false;  // it listens from its start until it is closed
    bool about = false;
    std::int64_t pid = 4242;  // the task of its start
};

TEST_F(OwnSnesKey9XTest, EachStepGoesOverTheChannelAndNoKeyIsSent) {
    Options("True", "True", "True", "True", "True");
    Open();
    EXPECT_TRUE(t.prompts.messages.empty());
    // The focus comes back with the token of its window, which a Wayland
    // desktop asks for.
    EXPECT_EQ(t.own9x.log, (Strings{"state", "activate", "about", "minimize", "hide window",
                                    "hide about", "token"}));
    EXPECT_TRUE(t.windows.log.empty());
    EXPECT_EQ(t.session.shared.SNESKey9XWindow, 4242u);  // its process stands for its window
    EXPECT_TRUE(t.session.shared.SNESKey9XOpen);
    EXPECT_EQ(t.ui.Count("FocusEditor"), 1);
    EXPECT_EQ(t.ui.focusToken, "focus-1");

    // Opened again, the one before is closed first; then the button closes it.
    t.own9x.log.clear();
    t.processes.onStart = [this] {
        EXPECT_EQ(t.own9x.log, Strings{"close"});
        // The close has just turned this off, and the replaced onStart no longer turns it on, so
        // the new start has to do it here.
        running = true;
    };
    Options("False", "False", "False", "False", "False");
    Open();
    Close9X(t.session);
    t.own9x.RunPending();
    // The first close comes from the second open, the last from Close9X. With all options off no
    // "activate" is sent, whereas the window walk activates its window even then.
    EXPECT_EQ(t.own9x.log, (Strings{"close", "state", "close"}));
    EXPECT_FALSE(t.session.shared.SNESKey9XOpen);
    EXPECT_TRUE(t.prompts.messages.empty());
}

TEST_F(OwnSnesKey9XTest, TheOpenWaitsForAnswersInTheEventLoopAndANewOpenOrTheExitEndsIt) {
    Options("True", "True", "True", "True", "True");
    // It returns at once, asking; the answer comes when the event loop runs.
    Open9XTest::Open();
    EXPECT_EQ(t.own9x.log, Strings{"state"});
    EXPECT_TRUE(t.own9x.Waiting());
    EXPECT_NE(t.session.shared.pendingOpen, nullptr);
    // Delivers one answer, the one to "state". The open takes its next step from it and asks for
    // "activate", which stays unanswered for now.
    t.own9x.RunPending(1);
    EXPECT_EQ(t.own9x.log, (Strings{"state", "activate"}));

    // A new open while the first waits: the first asks nothing more and
    // its late answer does nothing; the profile path is the user's again.
    Open9XTest::Open();
    t.own9x.RunPending();
    // The second open runs through all its steps, while the late answer to the first "activate"
    // brings no second "about" and no second focus.
    EXPECT_EQ(t.own9x.log, (Strings{"state", "activate", "close", "state", "activate", "about",
                                    "minimize", "hide window", "hide about", "token"}));
    EXPECT_EQ(t.ui.Count("FocusEditor"), 1);
    EXPECT_TRUE(t.prompts.messages.empty());
    EXPECT_EQ(t.session.shared.CurrentProfilePath, "/somewhere/mine.ski");
    EXPECT_EQ(t.session.shared.pendingOpen, nullptr);

    // "Close SNESKey 9X" while the open waits: it is closed, nothing more.
    t.own9x.log.clear();
    Open9XTest::Open();
    // That answer lets the start go ahead, and "state" is asked next. Close9X then comes while
    // this question is open, and its answer must not lead to any further step.
    t.own9x.RunPending(1);  // the one before answers its close
    Close9X(t.session);
    t.own9x.RunPending();
    EXPECT_EQ(t.own9x.log, (Strings{"close", "state", "close"}));
    EXPECT_EQ(t.session.shared.CurrentProfilePath, "/somewhere/mine.ski");

    // The exit while one waits for the one before it to close: that is
    // asked again, and nothing is started.
    t.own9x.log.clear();
    t.settings.values["CloseS"] = "True";
    t.session.shared.flags.AutoRun = true;
    // Close9X has just cleared this flag. It is set again so that the next open first has one to
    // close.
    t.session.shared.SNESKey9XOpen = true;
    const auto starts = t.processes.started.size();
    Open9XTest::Open();
    // AutoCloseAfterRun is not set, so AutoRun alone does not stop the close. The exit also ends
    // the waiting open, which is why the start never comes and AutoRun is cleared.
    CloseOnExit(t.session);
    t.own9x.RunPending();
    EXPECT_EQ(t.own9x.log, (Strings{"close", "close"}));
    EXPECT_EQ(t.processes.started.size(), starts);
    EXPECT_EQ(t.session.shared.CurrentProfilePath, "/somewhere/mine.ski");
    EXPECT_FALSE(t.session.shared.flags.AutoRun);
    EXPECT_TRUE(t.prompts.messages.empty());
}

TEST_F(OwnSnesKey9XTest, HidingWithoutAnAboutWindowSaysErrorForItsReadAndWrite) {
    Options("True", "False", "False", "True", "False");
    Open();
    EXPECT_EQ(t.prompts.messages, (Strings{"error", "error"}));
    // Not listening at all: both windows fail.
    t.prompts.messages.clear();
    // The window is reported as shown, but every other request goes unanswered. Two errors for
    // each of the two windows make four, so the unanswered "close" and "activate" add no message.
    t.own9x.answer = [](const LocalMessage& request) -> std::optional<LocalMessage> {
        if (request.word == "state") return LocalMessage{"shown", "4242"};
        return std::nullopt;
    };
    Open();
    EXPECT_EQ(t.prompts.messages, (Strings{"error", "error", "error", "error"}));
}

TEST_F(OwnSnesKey9XTest, AStartThatHandsItsProfileToTheRunningOneSucceeds) {
    // One already runs: until the start has handed it the profile, its
    // window is not the one opened.
    running = true;
    // Differs from 4242, the id of the start. While task 4242 still runs, a "state" answer from
    // 5151 does not count, so the open pauses and asks again. Once 4242 has ended, the same answer
    // is accepted and 5151 is recorded.
    pid = 5151;
    t.own9x.onPause = [&] { t.processes.ended.insert(4242); };  // handed over: it ends, well
    Options("True", "False", "False", "False", "False");
    Open();
    EXPECT_TRUE(t.prompts.messages.empty());
    // Its window counted only after the hand-over.
    EXPECT_EQ(t.own9x.log, (Strings{"state", "state", "activate"}));
    EXPECT_EQ(t.session.shared.SNESKey9XWindow, 5151u);
    EXPECT_TRUE(t.session.shared.SNESKey9XOpen);
}

// Two ways to get no answer: while the task still runs the open waits its time out and says no
// window was shown; once the task has ended it reports a failed start instead.
TEST_F(OwnSnesKey9XTest, WithoutAnAnswerTheOpenSaysWhatWentWrong) {
    t.processes.onStart = nullptr;  // it never listens
    Options("True", "True", "False", "True", "False");
    Open();
    EXPECT_EQ(t.prompts.messages,
              Strings{"SNESKey9X did not show its window within 0 seconds, so it was not "
                      "activated, minimised or hidden."});
    EXPECT_EQ(t.session.shared.SNESKey9XWindow, 0u);

    t.prompts.messages.clear();
    t.own9x.log.clear();
    t.processes.ended.insert(4242);
    Open();
    EXPECT_EQ(t.prompts.messages,
              Strings{"There was an error Running SNESKey9X!\r\nIt ended before it showed its "
                      "window."});
    EXPECT_EQ(t.own9x.log, (Strings{"close", "state"}));  // the first open left it open
    EXPECT_FALSE(t.session.shared.SNESKey9XOpen);

    // On exit with CloseS, the open one is asked over the channel.
    t.own9x.log.clear();
    t.settings.values["CloseS"] = "True";
    t.session.shared.SNESKey9XOpen = true;
    // The recorded value is a process id here, not a window handle, so a close request sent to the
    // desktop would go to the wrong place.
    t.session.shared.SNESKey9XWindow = 5151;
    CloseOnExit(t.session);
    EXPECT_EQ(t.own9x.log, Strings{"close"});
    EXPECT_TRUE(t.windows.log.empty());
}

}  // namespace
}  // namespace zandrel

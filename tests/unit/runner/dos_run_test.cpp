// The DOS run: gates, files, arguments, working folder, and what it restores.
#include <gtest/gtest.h>

#include <filesystem>

#include "dos/DosBoxCommand.h"
#include "dos/DosBoxRun.h"
#include "doubles/TestSession.h"
#include "profile/CommandError.h"
#include "runner/DosRun.h"
#include "runner/Runner.h"

namespace zandrel {
namespace {

using test::TestSession;

class DosRunTest : public ::testing::Test {
  protected:
    DosRunTest() {
        std::filesystem::create_directories(t.folder.File("my progs"));
        std::filesystem::create_directories(t.folder.File("games"));
        // A Linux program as SNESKey: run directly, with Linux paths.
        t.folder.Write("my progs/sneskey.exe", "#!/bin/sh\n");
        dosLocation = t.folder.File("my progs/sneskey.exe");
        std::filesystem::permissions(dosLocation, std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
        t.settings.values = {{"Validate", "False"},
                             {"DosLocation", dosLocation},
                             {"MinOnRun", "False"},
                             {"Mode", "Dos"}};
        t.session.profile.SetProgName(t.folder.File("games/run.sh"));
        t.session.shared.CurrentProfilePath = "/somewhere/mine.ini";
    }
    Profile& profile() { return t.session.profile; }
    std::string DefaultIni() const { return t.folder.File("Default.ini"); }

    TestSession t;
    std::string dosLocation;
};

TEST_F(DosRunTest, StartsSnesKeyWithTheProfileInTheProgramsFolder) {
    t.processes.onStart = [&] {
        // Started with the default profile current, between two event runs.
        EXPECT_EQ(t.session.shared.CurrentProfilePath, DefaultIni());
        EXPECT_EQ(t.ui.calls, std::vector<std::string>{"ProcessEvents"});
    };
    RunDos(t.session);

    EXPECT_TRUE(t.prompts.messages.empty());
    ASSERT_EQ(t.processes.started.size(), 1u);
    const auto& started = t.processes.started[0];
    EXPECT_EQ(started.program, dosLocation);  // one program, blank included
    EXPECT_EQ(started.arguments, std::vector<std::string>{DefaultIni()});
    EXPECT_EQ(started.workingDirectory, t.folder.File("games/"));
    EXPECT_EQ(started.style, WindowStyle::NormalWithFocus);
    EXPECT_EQ(t.ui.calls, (std::vector<std::string>{"ProcessEvents", "ProcessEvents"}));

    EXPECT_TRUE(t.folder.Read("Default.ini").starts_with("[CONFIG]\r\nDrawDots = False\r\n"));
    EXPECT_FALSE(std::filesystem::exists(t.folder.File("game.bat")));
    EXPECT_EQ(t.session.shared.CurrentProfilePath, "/somewhere/mine.ini");
    EXPECT_TRUE(profile().changed);
}

TEST_F(DosRunTest, ExtraCommandsReachSnesKeyAsPlainWords) {
    struct Case {
        std::string xtra;
        std::vector<std::string> after;  // the arguments after the profile
    };
    const Case cases[] = {
        {"", {}},
        {"   ", {"/a"}},  // not empty, though it holds no word
        {"fast", {"/a", "fast"}},
        {" two  words\there ", {"/a", "two", "words", "here"}},
        {"x; rm -rf $HOME && `id` | cat > out \"q w\" *",
         {"/a", "x;", "rm", "-rf", "$HOME", "&&", "`id`", "|", "cat", ">", "out", "\"q", "w\"",
          "*"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xtra);
        std::vector<std::string> expected{DefaultIni()};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(SnesKeyArguments(DefaultIni(), c.xtra), expected);
    }

    profile().SetXtra("-x $(reboot)");
    RunDos(t.session);
    ASSERT_EQ(t.processes.started.size(), 1u);
    EXPECT_EQ(t.processes.started[0].arguments,
              (std::vector<std::string>{DefaultIni(), "/a", "-x", "$(reboot)"}));
}

TEST_F(DosRunTest, RunViaBatWritesGameBatAndStartsIt) {
    profile().runBat = true;
    profile().SetXtra(" a  b");
    RunDos(t.session);

    const std::string commandLine = dosLocation + " " + DefaultIni() + " /a  a  b";
    EXPECT_EQ(t.folder.Read("game.bat"),
              "@echo off\r\n"
              "echo.\r\n"
              "echo.\r\n"
              "echo Zandrel just made this bat file to pause your program before it is run,\r\n"
              "echo so that the sound will hopefully work... I'm not exactly sure why this\r\n"
              "echo is needed for some programs.... but it is.\r\n"
              "echo.\r\n"
              "echo.\r\n"
              "pause\r\n" +
                  commandLine + "\r\n");
    ASSERT_EQ(t.processes.started.size(), 1u);
    EXPECT_EQ(t.processes.started[0].program, t.folder.File("game.bat"));
    EXPECT_TRUE(t.processes.started[0].arguments.empty());
    EXPECT_EQ(t.processes.started[0].workingDirectory, t.folder.File("games/"));
    EXPECT_TRUE(t.folder.Read("Default.ini").ends_with("\r\nRunBat\r\n"));
}

TEST_F(DosRunTest, BlanksLeaveTheProgramNameAndItsFolderIsTheWorkingFolder) {
    std::filesystem::create_directories(t.folder.File("mygames"));
    profile().SetProgName(t.folder.File("my games/run me.bat"));
    RunDos(t.session);
    EXPECT_EQ(profile().ProgName(), t.folder.File("mygames/runme.bat"));
    ASSERT_EQ(t.processes.started.size(), 1u);
    EXPECT_EQ(t.processes.started[0].workingDirectory, t.folder.File("mygames/"));
}

TEST_F(DosRunTest, GatesStopBeforeAnythingIsWritten) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::string> messages;  // "*" matches any single message
    };
    const std::string noLocation =
        "You Must enter a valid SNESKey.EXE Location\r\n"
        "   Please click Settings then Program Locations.";
    const Case cases[] = {
        {"invalid definition with Validate absent",
         [&] {
             t.settings.values.erase("Validate");
             profile().SetButton(Pad::Snes1, "A", "nokey");
         },
         {"*"}},
        {"no location", [&] { t.settings.values["DosLocation"] = ""; }, {noLocation}},
        {"location names no file",
         [&] { t.settings.values["DosLocation"] = t.folder.File("missing.exe"); },
         {noLocation}},
        {"location names a folder",
         [&] { t.settings.values["DosLocation"] = t.folder.File("games"); },
         {noLocation}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.prompts.messages.clear();
        t.session.shared.flags.AutoRun = true;
        const auto settings = t.settings.values;
        c.arrange();
        RunDos(t.session);
        ASSERT_EQ(t.prompts.messages.size(), c.messages.size());
        for (std::size_t i = 0; i < c.messages.size(); ++i)
            if (c.messages[i] != "*") {
                EXPECT_EQ(t.prompts.messages[i], c.messages[i]);
            }
        EXPECT_FALSE(std::filesystem::exists(DefaultIni()));
        EXPECT_TRUE(t.processes.started.empty());
        EXPECT_EQ(t.session.shared.CurrentProfilePath, "/somewhere/mine.ini");
        EXPECT_FALSE(t.session.shared.flags.AutoRun);
        t.settings.values = settings;
        profile().SetButton(Pad::Snes1, "A", "");
    }
}

TEST_F(DosRunTest, BlankProgramNameStopsWhenTheListShowsAnIniFile) {
    profile().SetProgName("   ");
    t.session.editor.profileList = {"Default.ini", "other.SKI"};
    t.session.editor.profileSelected = 0;
    RunDos(t.session);
    // The writer's own gate speaks first, then the run's check.
    EXPECT_EQ(t.prompts.messages, (std::vector<std::string>{"You need to enter a program to run.",
                                                            "You can't leave anything blank!"}));
    EXPECT_TRUE(t.processes.started.empty());
    EXPECT_EQ(t.session.shared.CurrentProfilePath, "/somewhere/mine.ini");

    // With an SKI entry shown the run goes on, and the empty name has no folder.
    t.prompts.messages.clear();
    t.session.editor.profileSelected = 1;
    RunDos(t.session);
    ASSERT_EQ(t.prompts.messages.size(), 2u);
    EXPECT_TRUE(t.prompts.messages[1].starts_with("There was an error!\r\n"));
    EXPECT_TRUE(t.processes.started.empty());
}

TEST_F(DosRunTest, FailuresAfterTheGatesShowTheGeneralMessage) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool batWritten;
    };
    const Case cases[] = {
        {"MinOnRun never stored", [&] { t.settings.values.erase("MinOnRun"); }, true},
        {"MinOnRun not yes or no", [&] { t.settings.values["MinOnRun"] = "yes"; }, true},
        {"program name without a folder", [&] { profile().SetProgName("command.com"); }, true},
        {"DOS program's folder missing",
         [&] {
             t.settings.values["DosDriveC"] = t.folder.path();
             profile().SetProgName("C:\\NOWHERE\\GAME.EXE");
         },
         true},
        {"program folder missing", [&] { profile().SetProgName(t.folder.File("gone/run.sh")); },
         true},
        {"start fails", [&] { t.processes.nextTaskId = 0; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(DefaultIni());
        std::filesystem::remove(t.folder.File("game.bat"));
        t.prompts.messages.clear();
        t.processes.nextTaskId = 4242;
        t.settings.values["MinOnRun"] = "False";
        profile().SetProgName(t.folder.File("games/run.sh"));
        profile().runBat = true;
        t.session.shared.flags = {};
        t.session.shared.flags.AutoRun = true;
        t.session.shared.flags.AutoCloseAfterRun = true;
        c.arrange();
        RunDos(t.session);
        ASSERT_EQ(t.prompts.messages.size(), 1u);
        EXPECT_TRUE(t.prompts.messages[0].starts_with("There was an error!\r\n"))
            << t.prompts.messages[0];
        EXPECT_GT(t.prompts.messages[0].size(), std::string("There was an error!\r\n").size());
        EXPECT_TRUE(std::filesystem::exists(DefaultIni()));
        EXPECT_EQ(std::filesystem::exists(t.folder.File("game.bat")), c.batWritten);
        EXPECT_EQ(t.session.shared.CurrentProfilePath, "/somewhere/mine.ini");
        EXPECT_EQ(t.ui.Count("CloseFrame"), 0);
    }
}

TEST_F(DosRunTest, ADosProgramStartsTheLinuxSnesKeyInTheFolderItsDriveShows) {
    // The Linux SNESKey runs a DOS path in DOSBox through the same drives.
    t.settings.values["Validate"] = "True";
    t.settings.values["DosDriveC"] = t.folder.File("dos");
    std::filesystem::create_directories(t.folder.File("dos/Games"));
    t.folder.Write("dos/Games/game.exe", "");
    profile().SetProgName("C:\\GAMES\\GAME.EXE");
    RunDos(t.session);
    EXPECT_TRUE(t.prompts.messages.empty()) << t.prompts.messages[0];
    ASSERT_EQ(t.processes.started.size(), 1u);
    EXPECT_EQ(t.processes.started[0].program, dosLocation);
    EXPECT_EQ(t.processes.started[0].workingDirectory, t.folder.File("dos/Games"));

    // A fresh profile's shell needs only drive C:, which is made.
    t.settings.values["DosDriveC"] = t.folder.File("new/dos");
    profile().SetProgName("c:\\command.com");
    RunDos(t.session);
    ASSERT_EQ(t.processes.started.size(), 2u);
    EXPECT_EQ(t.processes.started[1].workingDirectory, t.folder.File("new/dos"));
}

TEST_F(DosRunTest, StartFailureNamesItsReason) {
    t.processes.nextTaskId = 0;
    t.processes.failure = "Cannot start \"x\": execv: Permission denied";
    RunDos(t.session);
    EXPECT_EQ(t.prompts.messages,
              std::vector<std::string>{"There was an error!\r\nCannot start \"x\": execv: "
                                       "Permission denied"});
}

TEST_F(DosRunTest, FrameHidesBeforeTheStartUnderMinOnRunOrTheAutoRunSwitches) {
    struct Case {
        const char* minOnRun;
        bool autoRun, autoMinimizeOnLoad, hides;
    };
    const Case cases[] = {
        {"True", false, false, true},  {"false", false, false, false}, {"FALSE", true, true, true},
        {"False", true, false, false}, {"False", false, true, false},  {"-1", false, false, true},
        {"0", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.minOnRun) + " " + std::to_string(c.autoRun) +
                     std::to_string(c.autoMinimizeOnLoad));
        t.ui.calls.clear();
        t.processes.started.clear();
        t.settings.values["MinOnRun"] = c.minOnRun;
        t.session.shared.flags.AutoRun = c.autoRun;
        t.session.shared.flags.AutoMinimizeOnLoad = c.autoMinimizeOnLoad;
        RunDos(t.session);
        ASSERT_EQ(t.processes.started.size(), 1u);
        const std::vector<std::string> shown{"ProcessEvents", "ProcessEvents"};
        const std::vector<std::string> hidden{"HideFrame", "ProcessEvents", "ProcessEvents"};
        EXPECT_EQ(t.ui.calls, c.hides ? hidden : shown);
    }
}

TEST_F(DosRunTest, AutomaticRunWithCloseEndsZandrelAfterTheStart) {
    auto& flags = t.session.shared.flags;
    flags.AutoRun = true;
    flags.AutoCloseAfterRun = true;
    t.ui.onClose = [&] {
        EXPECT_EQ(t.processes.started.size(), 1u);
        EXPECT_EQ(t.session.shared.CurrentProfilePath, "/somewhere/mine.ini");
        EXPECT_TRUE(flags.AutoRun);  // the exit steps still see the automatic run
    };
    RunDos(t.session);
    EXPECT_EQ(t.ui.Count("CloseFrame"), 1);
    EXPECT_FALSE(flags.AutoRun);

    // A later run by hand leaves Zandrel open.
    RunDos(t.session);
    EXPECT_EQ(t.ui.Count("CloseFrame"), 1);
}

TEST_F(DosRunTest, BlankSlotsOfTickedPadsBecomeNone) {
    t.SetPadsEnabled({false, true, true});
    profile().SetButton(Pad::Snes2, "A", "  ");
    profile().SetButton(Pad::Side, "M", "Q");
    RunDos(t.session);
    EXPECT_EQ(profile().Button(Pad::Snes1, "A"), "");
    EXPECT_EQ(profile().Button(Pad::Snes2, "A"), "none");
    EXPECT_EQ(profile().Button(Pad::Side, "Up"), "none");
    EXPECT_EQ(profile().Button(Pad::Side, "M"), "Q");
}

// A DOS SNESKey runs inside the DOS machine and is handed DOS paths.
class DosMachineRunTest : public ::testing::Test {
  protected:
    DosMachineRunTest() {
        std::filesystem::create_directories(driveC.File("Games"));
        std::filesystem::create_directories(snesKey.File("sk"));
        driveC.Write("Games/game.exe", "");
        snesKey.Write("sk/SNESKEY.EXE", "a DOS program");
        t.settings.values = {{"Validate", "False"},
                             {"DosLocation", snesKey.File("sk/SNESKEY.EXE")},
                             {"DosDriveC", driveC.path()},
                             {"MinOnRun", "False"},
                             {"Mode", "Dos"}};
        t.session.profile.SetProgName("c:\\games\\game.exe");
        t.session.shared.CurrentProfilePath = "/somewhere/mine.ini";
    }
    const DosRunRequest& OnlyRun() {
        EXPECT_EQ(t.dos.runs.size(), 1u);
        return t.dos.runs.at(0);
    }

    test::TempFolder driveC, snesKey;
    TestSession t;
};

TEST_F(DosMachineRunTest, SnesKeyRunsInTheProgramsDriveAndFolderWithDosPaths) {
    t.session.profile.SetXtra("50% x");
    RunDos(t.session);

    EXPECT_TRUE(t.prompts.messages.empty()) << t.prompts.messages[0];
    EXPECT_TRUE(t.processes.started.empty());
    const DosRunRequest& run = OnlyRun();
    ASSERT_EQ(run.drives.size(), 3u);
    EXPECT_EQ(run.drives[0].letter, 'C');
    EXPECT_EQ(run.drives[0].folder, driveC.path());
    EXPECT_EQ(run.drives[1].letter, 'D');
    EXPECT_EQ(run.drives[1].folder, t.folder.path());
    EXPECT_EQ(run.drives[2].letter, 'E');
    EXPECT_EQ(run.drives[2].folder, snesKey.File("sk"));
    EXPECT_EQ(run.currentDrive, 'C');
    EXPECT_EQ(run.currentFolder, "\\GAMES");
    // "%" doubled: the command is a line of the machine's start-up batch file.
    EXPECT_EQ(run.commands, std::vector<std::string>{"E:\\SNESKEY.EXE D:\\DEFAULT.INI /a 50%% x"});
    EXPECT_TRUE(t.folder.Read("Default.ini").find("ProgPath = c:\\games\\game.exe\r\n") !=
                std::string::npos);
    EXPECT_EQ(t.session.shared.CurrentProfilePath, "/somewhere/mine.ini");
}

TEST_F(DosMachineRunTest, MinOnRunHidesZandrelBeforeTheMachineStarts) {
    t.settings.values["MinOnRun"] = "True";
    std::vector<std::size_t> runsSeen;  // by each event run
    t.ui.onProcessEvents = [&] { runsSeen.push_back(t.dos.runs.size()); };
    RunDos(t.session);
    EXPECT_EQ(t.ui.calls,
              (std::vector<std::string>{"HideFrame", "ProcessEvents", "ProcessEvents"}));
    EXPECT_EQ(runsSeen, (std::vector<std::size_t>{0, 1}));
}

TEST_F(DosMachineRunTest, SnesKeyInsideDriveCIsReachedThroughIt) {
    std::filesystem::create_directories(driveC.File("SNESKEY"));
    driveC.Write("SNESKEY/sneskey.exe", "");
    t.settings.values["DosLocation"] = driveC.File("SNESKEY/sneskey.exe");
    RunDos(t.session);
    const DosRunRequest& run = OnlyRun();
    EXPECT_EQ(run.drives.size(), 2u);
    EXPECT_EQ(run.commands, std::vector<std::string>{"C:\\SNESKEY\\SNESKEY.EXE D:\\DEFAULT.INI"});
}

TEST_F(DosMachineRunTest, GameBatHoldsDosPathsAndIsCalled) {
    t.session.profile.runBat = true;
    RunDos(t.session);
    const std::string bat = t.folder.Read("game.bat");
    EXPECT_TRUE(bat.starts_with("@echo off\r\necho.\r\n")) << bat;
    EXPECT_TRUE(bat.ends_with("pause\r\nE:\\SNESKEY.EXE D:\\DEFAULT.INI\r\n")) << bat;
    // CALL returns to the start-up batch file, which then ends the machine.
    EXPECT_EQ(OnlyRun().commands, std::vector<std::string>{"CALL D:\\GAME.BAT"});
}

TEST_F(DosMachineRunTest, TheDefaultShellIsPutWhereTheProfileNamesIt) {
    t.settings.values["Validate"] = "True";
    t.session.profile.SetProgName("c:\\command.com");
    RunDos(t.session);
    EXPECT_TRUE(t.prompts.messages.empty()) << t.prompts.messages[0];
    const DosRunRequest& run = OnlyRun();
    EXPECT_EQ(run.currentFolder, "\\");
    EXPECT_EQ(run.commands, (std::vector<std::string>{"COPY Z:\\COMMAND.COM C:\\COMMAND.COM > NUL",
                                                      "E:\\SNESKEY.EXE D:\\DEFAULT.INI"}));

    // Once there, it is left alone.
    driveC.Write("COMMAND.COM", "");
    t.dos.runs.clear();
    RunDos(t.session);
    EXPECT_EQ(OnlyRun().commands, std::vector<std::string>{"E:\\SNESKEY.EXE D:\\DEFAULT.INI"});
}

TEST_F(DosMachineRunTest, DriveCIsCreatedWhenMissing) {
    t.settings.values["DosDriveC"] = driveC.File("new/dos");
    t.session.profile.SetProgName("C:\\COMMAND.COM");
    RunDos(t.session);
    EXPECT_TRUE(std::filesystem::is_directory(driveC.File("new/dos")));
    EXPECT_EQ(OnlyRun().drives[0].folder, driveC.File("new/dos"));
}

TEST_F(DosMachineRunTest, FailuresNameTheirCause) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* says;
        bool started;
    };
    const Case cases[] = {
        {"machine missing", [&] { t.dos.nextTaskId = 0; }, "DOSBox is not installed.", true},
        {"machine failed to come up",
         [&] {
             t.dos.state = DosState::Failed;
             t.dos.why = "DOSBox could not start: \"Exit to error: Can't init SDL\"";
         },
         "Exit to error: Can't init SDL", true},
        {"program is a Linux path", [&] { t.session.profile.SetProgName("/games/game.exe"); },
         "is not a DOS path", false},
        {"program folder missing", [&] { t.session.profile.SetProgName("C:\\NOWHERE\\GAME.EXE"); },
         "\"C:\\NOWHERE\\\" does not exist", false},
        {"program on no drive", [&] { t.session.profile.SetProgName("Q:\\GAME.EXE"); },
         "not one of the DOS drives", false},
        {"extra commands a shell would act on", [&] { t.session.profile.SetXtra("a | b"); },
         "DOS would not pass on", false},
        {"command tail too long", [&] { t.session.profile.SetXtra(std::string(120, 'x')); },
         "longer than DOS allows", false},
        // Last: it changes drive C: for good.
        {"drive C: cannot be made",
         [&] { t.settings.values["DosDriveC"] = driveC.File("Games/game.exe/dos"); },
         "cannot be made", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.prompts.messages.clear();
        t.dos = test::FakeDosMachine{};
        t.session.profile.SetProgName("c:\\games\\game.exe");
        t.session.profile.SetXtra("");
        c.arrange();
        RunDos(t.session);
        ASSERT_EQ(t.prompts.messages.size(), 1u);
        EXPECT_TRUE(t.prompts.messages[0].starts_with("There was an error!\r\n"));
        EXPECT_NE(t.prompts.messages[0].find(c.says), std::string::npos) << t.prompts.messages[0];
        EXPECT_EQ(t.dos.runs.size(), c.started ? 1u : 0u);
        EXPECT_EQ(t.session.shared.CurrentProfilePath, "/somewhere/mine.ini");
    }
}

TEST_F(DosMachineRunTest, TheMachinesNewWindowGetsTheFocus) {
    t.windows.AddWindow(5, "DOSBox 0.74-3, Cpu speed: 3000 cycles");  // another, already open
    t.dos.state = DosState::Running;
    int looks = 0;
    t.ui.onProcessEvents = [&] {
        if (++looks == 3) t.windows.AddWindow(9, "DOSBox 0.74-3, Cpu speed: 3000 cycles");
    };
    RunDos(t.session);
    EXPECT_TRUE(t.prompts.messages.empty());
    EXPECT_EQ(t.windows.log, std::vector<std::string>{"activate 9"});
}

// What a Linux SNESKey hands DOSBox for a profile's DOS program.
TEST(DosProgramRun, TheProgramRunsInItsFolderWithTheExtraCommandsAsItsTail) {
    test::TempFolder driveC;
    std::filesystem::create_directories(driveC.File("Long Games"));
    driveC.Write("Long Games/game.exe", "");
    const std::vector<DosDrive> drives{{'C', driveC.path()}, {'D', "/elsewhere"}};

    const DosRunRequest run = DosProgramRun(drives, "c:\\longga~1\\game.exe", "50% x");
    EXPECT_EQ(run.currentDrive, 'C');
    EXPECT_EQ(run.currentFolder, "\\LONGGA~1");
    EXPECT_EQ(run.commands, std::vector<std::string>{"C:\\LONGGA~1\\GAME.EXE 50%% x"});
    EXPECT_EQ(DosProgramRun(drives, "C:\\LONGGA~1\\GAME.EXE", "").commands,
              std::vector<std::string>{"C:\\LONGGA~1\\GAME.EXE"});

    // DOS's shell is put where the profile names it, or is the machine's own.
    EXPECT_EQ(DosProgramRun(drives, "c:\\command.com", "").commands,
              (std::vector<std::string>{"COPY Z:\\COMMAND.COM C:\\COMMAND.COM > NUL",
                                        "C:\\COMMAND.COM"}));
    EXPECT_EQ(DosProgramRun(drives, "z:\\command.com", "").commands,
              std::vector<std::string>{"Z:\\COMMAND.COM"});

    const std::pair<std::string, std::string> refused[] = {
        {"C:\\LONGGA~1\\NONE.EXE", "\"C:\\LONGGA~1\\NONE.EXE\" does not exist"},
        {"C:\\NOWHERE\\GAME.EXE", "does not exist"},
        {"/games/game.exe", "is not a DOS path"},
    };
    for (const auto& [program, says] : refused) {
        try {
            DosProgramRun(drives, program, "");
            ADD_FAILURE() << program << " was accepted";
        } catch (const CommandError& error) {
            EXPECT_NE(std::string(error.what()).find(says), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(DosProgramRun(drives, "C:\\LONGGA~1\\GAME.EXE", "a > b"), CommandError);
    EXPECT_THROW(DosProgramRun(drives, "C:\\LONGGA~1\\GAME.EXE", std::string(130, 'x')),
                 CommandError);
}

TEST(DosBoxArguments, MountsRunsEachLineAndEnds) {
    const DosRunRequest request{
        {{'C', "/home/me/dos"}, {'D', "/opt/50% off"}}, 'C', "\\GAMES", {"GAME.EXE x"}};
    std::vector<std::string> arguments;
    EXPECT_EQ(DosBoxArguments(request, arguments), "");
    EXPECT_EQ(arguments, (std::vector<std::string>{
                             "-noautoexec", "-c", "@ECHO OFF", "-c", "MOUNT C \"/home/me/dos\"",
                             "-c", "MOUNT D \"/opt/50%% off\"", "-c", "C:", "-c", "CD \\GAMES",
                             "-c", "GAME.EXE x", "-c", "EXIT"}));
    EXPECT_NE(DosBoxArguments({{{'C', "/a \"quoted\" folder"}}, 'C', "\\", {}}, arguments), "");
}

}  // namespace
}  // namespace zandrel

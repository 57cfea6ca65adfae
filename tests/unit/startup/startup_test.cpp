#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "doubles/TestSession.h"
#include "files/ProfileWriter.h"
#include "runner/Runner.h"
#include "startup/CommandLine.h"
#include "startup/Startup.h"

namespace zandrel {
namespace {

class StartupTest : public ::testing::Test {
  protected:
    std::string& Setting(const char* key) { return t.settings.values[key]; }
    void Start(std::vector<std::string> arguments = {}) {
        t.session.arguments = std::move(arguments);
        RunStartup(t.session);
    }
    test::TestSession t;
};

TEST_F(StartupTest, AFreshStoreGetsItsDefaultsAndOpensTheProgramLocations) {
    Start();
    const std::map<std::string, std::string> expected = {
        {"Mode", "Dos"},
        {"LoadLast", "True"},
        {"FirstRun", "False"},
        {"LastLoad", t.folder.File("Default.ini")},
        {"PadType", "1"},
        {"SNES1Enabled", "True"},
        {"SNES2Enabled", "False"},
        {"SWEnabled", "False"},
        {"DosLocation", ""},
        {"WindowsLocation", ""},
        {"Abuse", "False"},
        {"QB0", "Quick Save"},
        {"QB1", "Dos Mode"},
        {"QB2", "Set Shifts"},
        {"QB3", "Validate"},
        {"Pad1Color", "SnesGrey.gif"},
        {"Pad2Color", "SnesGrey.gif"},
        {"SideColor", "SideGrey.gif"},
        {"Pad1FontColor", "&H0000C0C0&"},
        {"Pad2FontColor", "&H0000C0C0&"},
        {"SideFontColor", "&H0000C0C0&"},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(Setting(key.c_str()), value) << key;
    EXPECT_FALSE(t.settings.Has("Validate"));
    EXPECT_FALSE(t.settings.Has("MinOnRun"));
    EXPECT_EQ(t.ui.Count("ShowOptionsDialog"), 1);
    EXPECT_EQ(t.session.shared.OptionsStartTab, 4);
    EXPECT_EQ(t.ui.Count("AddTrayIcon"), 1);
    EXPECT_EQ(t.ui.calls.back(), "ShowEditor");
    // The mode's layout is DOS and the quick button offers the other mode.
    EXPECT_TRUE(t.session.editor.dosLayout);
    EXPECT_EQ(t.session.editor.quickButtons[1].caption, "9X Mode");
    // A new profile: every button slot "none".
    EXPECT_EQ(t.session.profile.Button(Pad::Side, "M"), "none");
    EXPECT_EQ(t.session.profile.ProgName(), "none");
    EXPECT_EQ(t.session.shared.CurrentProfilePath, t.folder.File("Default.ini"));
    // The next start opens nothing by itself.
    test::TestSession again;
    again.settings.values = t.settings.values;
    RunStartup(again.session);
    EXPECT_EQ(again.ui.Count("ShowOptionsDialog"), 0);
}

TEST_F(StartupTest, TheAbuseLockShowsItsWindowInsteadOfTheOptions) {
    Setting("Abuse") = "True";
    Start();
    EXPECT_EQ(t.ui.Count("ShowAbuseWindow"), 1);
    EXPECT_EQ(t.ui.Count("ShowOptionsDialog"), 0);
}

TEST_F(StartupTest, TheLastProfileIsReadAgain) {
    t.folder.Write("last.ini", "[SNES]\r\nA = q\r\n");
    Setting("FirstRun") = "False";
    Setting("LastLoad") = t.folder.File("last.ini");
    Start();
    EXPECT_EQ(t.session.profile.Button(Pad::Snes1, "A"), "q");
    EXPECT_EQ(t.session.shared.CurrentProfilePath, t.folder.File("last.ini"));
    EXPECT_FALSE(t.session.profile.changed);
    ASSERT_GE(t.session.editor.profileSelected, 0);
    EXPECT_EQ(t.session.editor.profileList[t.session.editor.profileSelected], "last.ini");
    EXPECT_TRUE(t.prompts.messages.empty());
}

TEST_F(StartupTest, AMissingLastProfileGivesANewOne) {
    Setting("FirstRun") = "False";
    Setting("LastLoad") = t.folder.File("gone.ini");
    Start();
    EXPECT_EQ(t.session.profile.Button(Pad::Snes1, "A"), "none");
    EXPECT_EQ(t.session.profile.ProgName(), "none");
    EXPECT_EQ(t.session.shared.CurrentProfilePath, t.folder.File("Default.ini"));
}

TEST_F(StartupTest, ACommandLineProfileIsReadAndBecomesLastLoad) {
    t.folder.Write("named.ski", "[SNES2]\r\nB = w\r\n");
    Setting("FirstRun") = "False";
    Start({t.folder.File("named.ski")});
    EXPECT_EQ(Setting("LastLoad"), t.folder.File("named.ski"));
    EXPECT_EQ(Setting("Mode"), "9X");  // the file's kind decides the mode
    EXPECT_EQ(t.session.profile.Button(Pad::Snes2, "B"), "w");
}

TEST_F(StartupTest, WithoutLoadLastANamedProfileIsReplacedByNew) {
    t.folder.Write("named.ini", "[SNES]\r\nB = w\r\n");
    Setting("FirstRun") = "False";
    Setting("LoadLast") = "False";
    Start({t.folder.File("named.ini")});
    EXPECT_EQ(t.session.profile.Button(Pad::Snes1, "B"), "none");
}

TEST_F(StartupTest, MissingNamesAreReportedAndStopTheAutomaticRun) {
    Setting("FirstRun") = "False";
    Start({"/R", "/?", t.folder.File("nothere.ini")});
    ASSERT_EQ(t.prompts.messages.size(), 2u);
    EXPECT_EQ(t.prompts.messages[0], kUsageText);
    EXPECT_EQ(t.prompts.messages[1], "File " + t.folder.File("nothere.ini") + " not found.");
    EXPECT_TRUE(t.processes.started.empty());
    EXPECT_EQ(t.ui.Count("HideFrame"), 0);
    EXPECT_TRUE(t.session.shared.flags.AutoRun);  // set, but nothing ran
}

TEST_F(StartupTest, OnlyTheFirstTenWordsCount) {
    Setting("FirstRun") = "False";
    std::vector<std::string> words(10, "/K");
    words.push_back("eleventh.ini");
    Start(words);
    EXPECT_TRUE(t.prompts.messages.empty());
    EXPECT_TRUE(t.session.shared.flags.AutoMinimizeOnLoad);
}

TEST_F(StartupTest, ModeAndStartPadFromTheSettings) {
    struct Case {
        const char* mode;
        const char* padType;
        const char* storedMode;
        Pad shown;
    } cases[] = {{"Dos", "2", "Dos", Pad::Snes2},
                 {"weird", "3", "9X", Pad::Side},
                 {"9X", "7", "9X", Pad::Snes1}};
    for (const auto& c : cases) {
        test::TestSession s;
        s.settings.values = {{"Mode", c.mode}, {"PadType", c.padType}, {"FirstRun", "False"}};
        RunStartup(s.session);
        EXPECT_EQ(s.settings.values["Mode"], c.storedMode) << c.mode;
        EXPECT_EQ(s.session.editor.dosLayout, std::string(c.storedMode) == "Dos");
        EXPECT_EQ(s.session.editor.pads.ShownPad(), c.shown) << c.padType;
    }
}

TEST_F(StartupTest, PadEnableBoxesFollowTheSettingsAndWriteBackChanges) {
    Setting("FirstRun") = "False";
    Setting("SNES1Enabled") = "yes";
    Setting("SWEnabled") = "True";
    Start();
    EXPECT_EQ(t.PadsEnabled(), (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(Setting("SNES1Enabled"), "False");
}

TEST_F(StartupTest, ExitClosesSnesKey9xOnlyWhenTheOptionsSaySo) {
    struct Case {
        const char* closeS;
        bool open, autoRun, autoClose, closes;
    } cases[] = {{"True", true, false, false, true},
                 {"True", false, false, false, false},
                 {"False", true, false, false, false},
                 {"True", true, true, true, false},
                 {"True", true, true, false, true}};
    for (const auto& c : cases) {
        test::TestSession s;
        s.settings.values["CloseS"] = c.closeS;
        s.session.shared.SNESKey9XOpen = c.open;
        s.session.shared.SNESKey9XWindow = 77;
        s.session.shared.flags.AutoRun = c.autoRun;
        s.session.shared.flags.AutoCloseAfterRun = c.autoClose;
        RunExit(s.session);
        EXPECT_EQ(s.windows.log.size(), c.closes ? 1u : 0u);
        EXPECT_EQ(s.ui.Count("RemoveTrayIcon"), 1);
    }
}

// A start without command-line words reads the program folder and the last
// profile once; "/H" (a switch that leaves the flags as they start) takes the
// full sequence. Both must end in the same state, whatever the last profile.
TEST(StartupOneReadTest, APlainStartEndsAsTheFullSequenceDoes) {
    const std::string bigProfile = "[SNES]\r\nA = big\r\n" + std::string(1100000, ';') + "\r\n";
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;  // relative to the program folder
        const char* lastLoad;                      // "@" is the program folder
        std::map<std::string, std::string> settings;
    } cases[] = {
        {"INI in the folder",
         {{"last.ini", "[SNES]\r\nA = q\r\n"}, {"b.ski", ""}},
         "@/last.ini",
         {}},
        {"SKI in mode Dos", {{"pad.ski", "[SNES2]\r\nB = w\r\n"}}, "@/pad.ski", {}},
        {"outside, same name inside",
         {{"sub/same.ini", "[SNES]\r\nA = out\r\n"}, {"same.ini", "[SNES]\r\nA = in\r\n"}},
         "@/sub/same.ini",
         {}},
        {"outside, name not inside",
         {{"sub/only.ini", "[SNES]\r\nA = out\r\n"}},
         "@/sub/only.ini",
         {}},
        {"outside default name",
         {{"sub/Default.ini", "[SNES]\r\nA = d\r\n"}},
         "@/sub/Default.ini",
         {}},
        {"missing", {{"a.ini", "[SNES]\r\nA = a\r\n"}}, "@/gone.ini", {}},
        {"written another way", {{"last.ini", "[SNES]\r\nA = q\r\n"}}, "@//last.ini", {}},
        {"too large", {{"big.ini", bigProfile}}, "@/big.ini", {}},
        {"without LoadLast",
         {{"Default.ini", "[SNES]\r\nA = d\r\n"}},
         "@/x.ini",
         {{"LoadLast", "False"}}},
        {"first start", {{"x.ini", "[SNES]\r\nA = x\r\n"}}, "@/x.ini", {{"FirstRun", "True"}}},
    };
    for (const auto& c : cases) {
        // The state a start ends in, with the program folder written as "@".
        const auto finalState = [&c](std::vector<std::string> arguments) {
            test::TestSession s;
            const auto local = [&s](std::string text) {
                for (std::size_t at; (at = text.find('@')) != std::string::npos;)
                    text.replace(at, 1, s.folder.path());
                return text;
            };
            const auto general = [&s](std::string text) {
                for (std::size_t at; (at = text.find(s.folder.path())) != std::string::npos;)
                    text.replace(at, s.folder.path().size(), "@");
                return text;
            };
            std::filesystem::create_directory(s.folder.File("sub"));
            for (const auto& [name, bytes] : c.files) s.folder.Write(name, bytes);
            s.settings.values = {{"FirstRun", "False"}, {"LastLoad", local(c.lastLoad)}};
            for (const auto& [key, value] : c.settings) s.settings.values[key] = value;
            s.session.arguments = std::move(arguments);
            RunStartup(s.session);
            std::string state = ProfileFileText(s.session, "x.ini", false);
            for (const auto& [key, value] : s.settings.values) state += key + "=" + value + "\n";
            for (const auto& name : s.session.editor.profileList) state += name + "\n";
            for (const auto& text : s.prompts.messages) state += text + "\n";
            for (const auto& call : s.ui.calls) state += call + "\n";
            state += std::to_string(s.session.editor.profileSelected) +
                     s.session.shared.CurrentProfilePath +
                     std::to_string(s.session.profile.changed) +
                     std::to_string(s.session.editor.dosLayout);
            return general(state);
        };
        EXPECT_EQ(finalState({}), finalState({"/H"})) << c.what;
    }
}

}  // namespace
}  // namespace zandrel

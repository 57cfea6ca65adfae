/*
 * Tests how the companions' setup files are read, created and located. The parsers take text and
 * append complaints to a list the caller owns, falling back to a default for a bad value, so a
 * faulty file never stops a companion in these cases. The file functions add the folder to this: a
 * missing file reads as the defaults, and EnsureSetupFile writes the default text only where no
 * file exists yet.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "mapper/CompanionSetup.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

TEST(CompanionSetup, DefaultTextsReadAsTheDefaults) {
    // Shared by all three parses, so the one check at the end covers every default text.
    std::vector<std::string> problems;
    EXPECT_EQ(ParseCircuits(DefaultSetupText(kCircuitsFileName), problems).pads,
              (std::array<std::string, 3>{}));
    for (auto name : {kSnesKeySetupFileName, kSnesKey9xSetupFileName})
        EXPECT_EQ(ParseCompanionOptions(name, DefaultSetupText(name), problems).output,
                  KeyOutputKind::Automatic);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(DefaultSetupText("other.ini"), "");
}

TEST(CompanionSetup, CircuitsTakeRulesAndReportBadOnesByLine) {
    std::vector<std::string> problems;
    const auto setup = ParseCircuits(
        "; comment\n[other]\nSNESPad1=name:ignored\n[Pads]\r\n"
        "  snespad1 = PORT:usb-0000:00:14.0-2/input0 \r\n"
        "SNESPad2=name:8BitDo SN30\nSideWinder=usb:3\nNotAPad=x\nnonsense\n",
        problems);
    EXPECT_EQ(setup.pads[0], "port:usb-0000:00:14.0-2/input0");
    EXPECT_EQ(setup.pads[1], "name:8BitDo SN30");
    EXPECT_EQ(setup.pads[2], "");
    // Must stop the test on a wrong count, since both entries are indexed next.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0],
              "circuits.ini line 7: SideWinder=usb:3 is not empty, port:<place> or name:<text>; "
              "the pad takes the next free one.");
    EXPECT_EQ(problems[1], "circuits.ini line 9: \"nonsense\" is not a setting (name=value).");
}

// Values ignore case. An unknown or empty one gives Automatic, as "auto" does, but with one
// problem reported.
TEST(CompanionSetup, OutputChoices) {
    const struct {
        const char* value;
        KeyOutputKind output;
        bool problem;
    } cases[] = {{"auto", KeyOutputKind::Automatic, false},
                 {"UInput", KeyOutputKind::Uinput, false},
                 {"xtest", KeyOutputKind::XTest, false},
                 {"wayland", KeyOutputKind::Automatic, true},
                 {"", KeyOutputKind::Automatic, true}};
    for (const auto& c : cases) {
        std::vector<std::string> problems;
        const auto options = ParseCompanionOptions(
            "sneskey.ini", std::string("[Options]\nOutput=") + c.value + "\n", problems);
        EXPECT_EQ(options.output, c.output) << c.value;
        EXPECT_EQ(problems.size(), c.problem ? 1u : 0u) << c.value;
    }
}

// Gives each test a path of its own that does not exist yet; a test creates what it needs there.
class CompanionSetupFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() /
            ("zandrel-setup-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        // Clears what a run that ended early may have left under the same name; a missing path is
        // no error.
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_F(CompanionSetupFiles, MissingFilesGiveDefaultsAndAreCreatedOnceWithTheirText) {
    const std::string folder = (folder_ / "Zandrel/companions").string();
    std::vector<std::string> problems;
    EXPECT_EQ(ReadCompanionOptions(folder, kSnesKeySetupFileName, problems).output,
              KeyOutputKind::Automatic);
    // A missing file is normal on first use and must not be reported.
    EXPECT_TRUE(problems.empty());

    std::string error;
    // Both levels below the temporary path are missing, so the parent folders have to be created
    // as well.
    const std::string path = EnsureSetupFile(folder, kCircuitsFileName, error);
    ASSERT_EQ(path, folder + "/circuits.ini") << error;
    std::ifstream in(path);
    const std::string written((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(written, DefaultSetupText(kCircuitsFileName));

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call. Reading "name:pad" back then proves that the second EnsureSetupFile kept the
    // user's text.
    std::ofstream(path) << "[Pads]\nSNESPad2=name:pad\n";
    EXPECT_EQ(EnsureSetupFile(folder, kCircuitsFileName, error), path);
    EXPECT_EQ(ReadCircuits(folder, problems).pads[1], "name:pad");
}

TEST_F(CompanionSetupFiles, AFolderThatCannotBeMadeIsReported) {
    // A regular file cannot have a folder below it, so creation fails whatever rights the test
    // runs with.
    std::ofstream(folder_.string()) << "a file where the folder should be";
    std::string error;
    EXPECT_EQ(EnsureSetupFile(folder_.string() + "/companions", kSnesKeySetupFileName, error), "");
    EXPECT_NE(error.find("Cannot create the folder"), std::string::npos) << error;
}

TEST(CompanionSetup, FolderFollowsXdgConfigHome) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // Copied because setenv may invalidate the pointer from getenv; afterwards "saved" is only
    // compared with null.
    const std::string restore = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(CompanionSetupFolder(), "/cfg/Zandrel/companions");
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    ::setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/home/x", 1);
    // A relative XDG_CONFIG_HOME is ignored, and the folder falls back to .config under HOME.
    EXPECT_EQ(CompanionSetupFolder(),
              std::string(std::getenv("HOME")) + "/.config/Zandrel/companions");
    // The environment belongs to the whole process, so later tests would see the change. Unset and
    // empty are different states, hence the two branches.
    if (saved)
        ::setenv("XDG_CONFIG_HOME", restore.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace zandrel

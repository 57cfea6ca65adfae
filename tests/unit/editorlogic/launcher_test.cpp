/*
 * Covers the making of a desktop launcher for a profile, from the escaping of single values to the
 * finished file. The first tests feed plain strings to the helpers that quote, check and name. The
 * fixture then runs the whole command with XDG_DATA_HOME pointing at a temporary folder, so the
 * launcher lands there, and reads the outcome from the files and the recorded messages.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "doubles/TestSession.h"
#include "editorlogic/DesktopEntry.h"
#include "editorlogic/Launcher.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

TEST(DesktopExecLine, QuotesAndEscapesAsTheDesktopReadsIt) {
    struct Case {
        std::string word;
        std::string written;
    };
    // Two layers of escaping apply in turn: the quoting of an Exec argument, then the escapes of a
    // desktop entry value. A backslash becomes two in the first and four in the second. A word
    // without reserved characters stays unquoted, and an empty one needs the quotes to remain an
    // argument at all.
    const Case cases[] = {
        {"/home/u/doom.ini", "/home/u/doom.ini"},
        {"/opt/My Games/zandrel", "\"/opt/My Games/zandrel\""},
        {"/g/it's", "\"/g/it's\""},
        {"/g/a\"b", "\"/g/a\\\\\"b\""},      // \" in the quotes, its backslash doubled
        {"/g/$x`y", "\"/g/\\\\$x\\\\`y\""},  // likewise \$ and \`
        {"/g/a\\b", "\"/g/a\\\\\\\\b\""},    // a backslash is four
        {"/g/100%.ini", "/g/100%%.ini"},     // no field code
        {"/g/a;b&c|d", "\"/g/a;b&c|d\""},
        {"/g/dööm.ini", "/g/dööm.ini"},
        {"", "\"\""},
    };
    for (const Case& c : cases) EXPECT_EQ(DesktopExecLine({c.word}), c.written) << c.word;
    EXPECT_EQ(DesktopExecLine({"/usr/bin/zandrel", "/R", "/C", "/g/x.ini"}),
              "/usr/bin/zandrel /R /C /g/x.ini");
}

TEST(DesktopEntryValue, EscapesWhatAValueCannotHoldAsItIs) {
    EXPECT_EQ(DesktopEntryValue("doom"), "doom");
    // The leading blank becomes \s, since blanks after the equals sign would be dropped on
    // reading.
    EXPECT_EQ(DesktopEntryValue(" a\\b\tc\nd"), "\\sa\\\\b\\tc\\nd");
}

TEST(FitsDesktopEntry, WellFormedUtf8WithoutControlCharacters) {
    EXPECT_TRUE(FitsDesktopEntry("/home/u/dööm €𝄞.ini"));
    // Besides control characters, the list has a cut-off sequence, a wrong second byte, an
    // overlong form, a surrogate and a code point above the Unicode range. The last entry is
    // well-formed but encodes a control character.
    for (const char* bad : {"a\tb", "a\nb", "a\x7f", "\xc3", "\xc3(", "\xc0\xaf", "\xed\xa0\x80",
                            "\xf5\x80\x80\x80", "\xc2\x85"})
        EXPECT_FALSE(FitsDesktopEntry(bad)) << bad;
}

TEST(LauncherFileName, OnePerProfilePathNamedAfterTheFile) {
    const std::string one = LauncherFileName("/home/u/a/My Doom!.ini");
    EXPECT_TRUE(one.starts_with("zandrel-My-Doom-")) << one;
    EXPECT_TRUE(one.ends_with(".desktop")) << one;
    // The eight digits stand in for a part of fixed length that depends on the full path: the same
    // file name in another folder gives another launcher.
    EXPECT_EQ(one.size(), std::string("zandrel-My-Doom-12345678.desktop").size());
    EXPECT_EQ(LauncherFileName("/home/u/a/My Doom!.ini"), one);
    EXPECT_NE(LauncherFileName("/home/u/b/My Doom!.ini"), one);
    EXPECT_TRUE(LauncherFileName("/home/u/..ini").starts_with("zandrel-profile-"));
}

class CreateLauncherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* before = std::getenv("XDG_DATA_HOME");
        // Copied at once, because the setenv below may invalidate the pointer from getenv.
        if (before) earlierDataHome_ = before;
        hadDataHome_ = before != nullptr;
        ::setenv("XDG_DATA_HOME", data.path().c_str(), 1);
        t.session.companionFolder = "/opt/zandrel";
    }
    void TearDown() override {
        // The environment belongs to the whole process, so later tests would see the temporary
        // folder. A variable that was unset must be unset again, not left empty.
        if (hadDataHome_)
            ::setenv("XDG_DATA_HOME", earlierDataHome_.c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }
    std::vector<std::string> Launchers() const {
        std::vector<std::string> names;
        const fs::path folder = fs::path(data.path()) / "applications";
        // Without a launcher the folder may not exist, and iterating over it would throw.
        if (fs::exists(folder))
            for (const auto& entry : fs::directory_iterator(folder))
                names.push_back(entry.path().filename().string());
        return names;
    }

    test::TempFolder data;
    test::TestSession t;

  private:
    std::string earlierDataHome_;
    bool hadDataHome_ = false;
};

TEST_F(CreateLauncherTest, WritesTheEntryAndReplacesItWhenMadeAgain) {
    t.folder.Write("doom.ini", "[SNES]\r\nA = q\r\n");
    t.session.shared.CurrentProfilePath = t.folder.File("doom.ini");
    CreateLauncherCommand(t.session);
    CreateLauncherCommand(t.session);
    const std::string name = LauncherFileName(t.folder.File("doom.ini"));
    ASSERT_EQ(Launchers(), std::vector<std::string>{name});
    const std::string file = data.File("applications/" + name);
    std::ifstream in(file, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(written, LauncherEntryText(t.folder.File("doom.ini"), "/opt/zandrel/zandrel"));
    EXPECT_NE(written.find("\nName=doom\n"), std::string::npos);
    // The line breaks on both sides make this match a whole line. The path is expected unquoted,
    // so the temporary folder's own path must hold no reserved characters.
    EXPECT_NE(written.find("\nExec=/opt/zandrel/zandrel /R /C " + t.folder.File("doom.ini") + "\n"),
              std::string::npos);
    EXPECT_NE(written.find("\nIcon=zandrel\n"), std::string::npos);
    ASSERT_EQ(t.prompts.messages.size(), 2u);
    EXPECT_NE(t.prompts.messages[1].find(file), std::string::npos) << t.prompts.messages[1];
}

TEST_F(CreateLauncherTest, SaysWhyThereIsNoneAndWritesNothing) {
    // This profile exists on disk, so only the blank in its name can be the reason for refusal.
    t.folder.Write("my game.ini", "[SNES]\r\nA = q\r\n");
    struct Case {
        std::string profile;
        std::string says;
    };
    const Case cases[] = {
        {t.folder.File("unsaved.ini"), "is not saved: save it before making its launcher."},
        {"", "The profile is not saved"},
        {t.folder.File("my game.ini"), "takes a blank as the end of a name"},
    };
    for (const Case& c : cases) {
        // Cleared so that the count below covers this case alone.
        t.prompts.messages.clear();
        t.session.shared.CurrentProfilePath = c.profile;
        CreateLauncherCommand(t.session);
        ASSERT_EQ(t.prompts.messages.size(), 1u) << c.profile;
        EXPECT_NE(t.prompts.messages[0].find(c.says), std::string::npos) << t.prompts.messages[0];
    }
    EXPECT_TRUE(Launchers().empty());
}

TEST_F(CreateLauncherTest, AFolderThatCannotBeWrittenIsReported) {
    t.folder.Write("doom.ini", "[SNES]\r\nA = q\r\n");
    t.session.shared.CurrentProfilePath = t.folder.File("doom.ini");
    // A plain file takes the name of the folder, so the launcher has nowhere to go. It must be
    // there before the command runs.
    data.Write("applications", "a file where the folder should be");
    CreateLauncherCommand(t.session);
    ASSERT_EQ(t.prompts.messages.size(), 1u);
    EXPECT_TRUE(t.prompts.messages[0].starts_with("The launcher could not be written: "))
        << t.prompts.messages[0];
}

}  // namespace
}  // namespace zandrel

/*
 * Checks how the location of each of the two SNESKey programs is chosen, by a file dialog or by
 * taking the companion beside Zandrel. The test session answers dialogs from a scripted list and
 * records dialogs, messages and settings writes, so a test queues its answers, calls one function
 * and then reads the records. The choosing functions only return the location to use, which is the
 * one passed in when nothing acceptable was picked. Storing it is a separate step: the options
 * model carries the text until OptionsOk writes it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "doubles/TestSession.h"
#include "editorlogic/OptionsModel.h"
#include "editorlogic/ProgramLocations.h"

namespace zandrel {
namespace {

// gtest builds a new fixture for each test, so queued answers, messages and settings do not leak
// from one test into the next.
class ProgramLocationsTest : public ::testing::Test {
  protected:
    test::TestSession t;
};

TEST_F(ProgramLocationsTest, BrowseAsksForTheProgramFileThatMustExist) {
    t.prompts.fileAnswers = {"/games/sk/SNESKEY.EXE"};
    EXPECT_EQ(BrowseProgramLocation(t.session, ProgramKind::Dos, ""), "/games/sk/SNESKEY.EXE");
    ASSERT_EQ(t.prompts.fileDialogs.size(), 1u);
    const FileDialogOptions& dialog = t.prompts.fileDialogs[0];
    EXPECT_EQ(dialog.title, "Select SNESKEY.EXE Location");
    EXPECT_EQ(dialog.filter, "sneskey.exe|sneskey.exe");
    EXPECT_EQ(dialog.fileName, "");
    EXPECT_TRUE(dialog.mustExist);

    // The dialog records are not cleared in between, so the second request is found at index 1.
    t.prompts.fileAnswers = {"/w/SnesKey9x.Exe"};
    EXPECT_EQ(BrowseProgramLocation(t.session, ProgramKind::Windows, "/old"), "/w/SnesKey9x.Exe");
    EXPECT_EQ(t.prompts.fileDialogs[1].title, "Select SNESKEY9X.EXE Location");
    EXPECT_EQ(t.prompts.fileDialogs[1].filter, "sneskey9x.exe|sneskey9x.exe");
    EXPECT_TRUE(t.prompts.messages.empty());
}

TEST_F(ProgramLocationsTest, OtherFilesAreRefusedAndAskedForAgain) {
    // The second answer is a real program name, but of the other kind, so it is refused like the
    // .ini file: three answers give three dialogs and two messages.
    t.prompts.fileAnswers = {"/games/sk/sneskey.ini", "/w/sneskey9x.exe", "/games/sk/sneskey.exe"};
    EXPECT_EQ(BrowseProgramLocation(t.session, ProgramKind::Dos, "/old/SNESKEY.EXE"),
              "/games/sk/sneskey.exe");
    EXPECT_EQ(t.prompts.fileDialogs.size(), 3u);
    EXPECT_EQ(t.prompts.messages,
              (std::vector<std::string>(2, "You must select a valid SnesKey.exe File")));

    // Messages pile up in the session; without this the two Dos refusals would be counted again
    // below.
    t.prompts.messages.clear();
    // "9x.exe" has the right extension but not the whole program name, while "mysneskey9x.exe"
    // passes because only the end of the text is compared.
    t.prompts.fileAnswers = {"/d/sneskey.exe", "/d/9x.exe", "/w/mysneskey9x.exe"};
    EXPECT_EQ(BrowseProgramLocation(t.session, ProgramKind::Windows, ""), "/w/mysneskey9x.exe");
    EXPECT_EQ(t.prompts.messages,
              (std::vector<std::string>(2, "You must select a valid SnesKey9x.exe File")));
}

TEST_F(ProgramLocationsTest, CancelKeepsTheLocationAlsoAfterRefusals) {
    // nullopt stands for a cancelled dialog. It ends the asking after two refusals, and the old
    // location comes back.
    t.prompts.fileAnswers = {"/a/readme.txt", "/b/exe", std::nullopt};
    EXPECT_EQ(BrowseProgramLocation(t.session, ProgramKind::Dos, "/old/SNESKEY.EXE"),
              "/old/SNESKEY.EXE");
    EXPECT_EQ(t.prompts.messages.size(), 2u);
    EXPECT_EQ(BrowseProgramLocation(t.session, ProgramKind::Windows, ""), "");
    EXPECT_TRUE(t.settings.writes.empty());
}

TEST_F(ProgramLocationsTest, OnlyTheEndOfTheNameCounts) {
    EXPECT_TRUE(IsProgramLocation(ProgramKind::Dos, "mysneskey.exe"));
    EXPECT_TRUE(IsProgramLocation(ProgramKind::Dos, "SNESKEY.EXE"));
    EXPECT_FALSE(IsProgramLocation(ProgramKind::Dos, "NESKEY.EXE"));
    // The "9x" stands between "sneskey" and ".exe", so the Windows program cannot pass as the DOS
    // one, nor the other way round.
    EXPECT_FALSE(IsProgramLocation(ProgramKind::Dos, "/x/sneskey9x.exe"));
    EXPECT_FALSE(IsProgramLocation(ProgramKind::Dos, "/x/sneskey.exe.bak"));
    EXPECT_TRUE(IsProgramLocation(ProgramKind::Windows, "/x/a b/SnesKey9X.exe"));
    EXPECT_FALSE(IsProgramLocation(ProgramKind::Windows, "/x/sneskey.exe"));
}

TEST_F(ProgramLocationsTest, AChosenLocationIsStoredOnlyByOk) {
    t.settings.values["FirstRun"] = "False";
    OptionsModel model = OpenOptions(t.session);
    t.prompts.fileAnswers = {"/g/SNESKEY.EXE"};
    model.dosLocation = BrowseProgramLocation(t.session, ProgramKind::Dos, model.dosLocation);
    EXPECT_TRUE(t.settings.writes.empty());
    OptionsCancel(t.session, model);
    EXPECT_EQ(t.settings.Read("DosLocation"), "");
    // The same model is used after the cancel, so one value is seen first left out of the settings
    // and then stored.
    OptionsOk(t.session, model);
    EXPECT_EQ(t.settings.Read("DosLocation"), "/g/SNESKEY.EXE");
}

// Unlike IsProgramLocation, this compares the whole last part of the path, with exact case and no
// ".exe": "mysneskey" and "SNESKey9X" both fail.
TEST_F(ProgramLocationsTest, ZandrelsOwnCompanionsAreKnownByTheirLinuxNames) {
    struct Case {
        ProgramKind kind;
        const char* location;
        bool builtIn;
    } cases[] = {
        {ProgramKind::Dos, "/usr/lib/zandrel/sneskey", true},
        {ProgramKind::Dos, "sneskey", true},
        {ProgramKind::Dos, "/usr/lib/zandrel/sneskey9x", false},
        {ProgramKind::Dos, "/games/SNESKEY.EXE", false},
        {ProgramKind::Dos, "/games/mysneskey", false},
        {ProgramKind::Windows, "/work/build/bin/sneskey9x", true},
        {ProgramKind::Windows, "/w/SNESKEY9X.EXE", false},
        {ProgramKind::Windows, "/w/SNESKey9X", false},
        {ProgramKind::Windows, "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsBuiltInCompanion(c.kind, c.location), c.builtIn) << c.location;
}

TEST_F(ProgramLocationsTest, OneClickChoosesTheCompanionBesideZandrel) {
    t.session.companionFolder = t.folder.path();
    t.folder.Write("sneskey9x", "#!/bin/sh\n");
    ::chmod(t.folder.File("sneskey9x").c_str(), 0755);
    EXPECT_EQ(ChooseBuiltInCompanion(t.session, ProgramKind::Windows, "/old/SNESKEY9X.EXE"),
              t.folder.File("sneskey9x"));
    EXPECT_TRUE(t.prompts.messages.empty());
    EXPECT_TRUE(t.prompts.fileDialogs.empty());

    // Not built or not installed: the location stays and the user is told why.
    EXPECT_EQ(ChooseBuiltInCompanion(t.session, ProgramKind::Dos, "/old/SNESKEY.EXE"),
              "/old/SNESKEY.EXE");
    // Only sneskey9x was written to the folder, so the DOS lookup misses. The message must name
    // the full path that was tried.
    EXPECT_EQ(t.prompts.messages,
              (std::vector<std::string>{"Zandrel's own SNESKey is not installed: there is no "
                                        "program \"" +
                                        t.folder.File("sneskey") + "\"."}));
    EXPECT_TRUE(t.settings.writes.empty());
}

}  // namespace
}  // namespace zandrel

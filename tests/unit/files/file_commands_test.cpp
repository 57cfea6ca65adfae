/*
 * Runs the Open, Save As, Quick Save and Choose Program commands on a test session and checks the
 * profile, the editor's list, the settings and the disk afterwards. A test queues the files to
 * choose in fileAnswers, runs a command, then looks at the recorded dialogs and messages; a dialog
 * that finds no queued answer counts as cancelled. The save commands write the profile and, when
 * that succeeds, read it back, so a text that lost its blanks shows that the reading took place.
 * Many tests run several commands in a row, and the later checks build on the state the earlier
 * ones left.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "doubles/TestSession.h"
#include "files/FileCommands.h"
#include "files/ProfileList.h"

namespace zandrel {
namespace {

using Names = std::vector<std::string>;

// Mode "Dos" makes Default.ini the default name in the list. Validate "False" lets the tests save
// any button text, but the check for a program name in INI files still applies.
class FileCommandsTest : public ::testing::Test {
  protected:
    FileCommandsTest() {
        t.settings.values["Mode"] = "Dos";
        t.settings.values["Validate"] = "False";
    }

    Profile& profile() { return t.session.profile; }
    EditorState& editor() { return t.session.editor; }
    std::string Current() { return t.session.shared.CurrentProfilePath; }
    // An index below 0 means that no entry is selected. It is tested first because it must not
    // reach profileList.
    std::string SelectedName() {
        return editor().profileSelected < 0 ? "" : editor().profileList[editor().profileSelected];
    }
    // Needs at least one recorded dialog. It refers to the entry that is last at the time of the
    // call, so call it again after each command that opens a dialog.
    const FileDialogOptions& LastDialog() { return t.prompts.fileDialogs.back(); }

    test::TestSession t;
};

// The mode starts as "Dos" and the chosen file is an SKI, so Open must also switch the mode. The
// profile starts as changed so that the load can be seen to clear the flag.
TEST_F(FileCommandsTest, OpenReadsTheChosenFileAndMovesTheProfileFolder) {
    test::TempFolder other;
    other.Write("pad.ski", "[SNES2]\r\nA = b\r\n");
    other.Write("more.ini", "");
    t.prompts.fileAnswers.push_back(other.File("pad.ski"));
    profile().changed = true;

    OpenCommand(t.session);
    const auto& options = LastDialog();
    EXPECT_EQ(options.title, "Select file to Load");
    EXPECT_EQ(options.filter, "SNESKey Files (*.ini,*.ski)|*.ini;*.ski");
    EXPECT_EQ(options.filterIndex, 1);
    EXPECT_EQ(options.initialDir, t.folder.path());
    EXPECT_EQ(options.fileName, "");
    EXPECT_TRUE(options.mustExist);

    EXPECT_EQ(editor().profileFolder, other.path());
    EXPECT_EQ(Current(), other.File("pad.ski"));
    EXPECT_EQ(profile().Button(Pad::Snes2, "A"), "b");
    EXPECT_EQ(t.settings.values["Mode"], "9X");  // the reader followed the kind
    // The folder's two files come first, then the default name of the mode, although no
    // Default.ski exists there. It is Default.ski and not Default.ini because the list is built
    // after the load has switched the mode to "9X".
    EXPECT_EQ(editor().profileList, (Names{"more.ini", "pad.ski", "Default.ski"}));
    EXPECT_EQ(SelectedName(), "pad.ski");
    EXPECT_FALSE(profile().changed);

    // The next Open starts in the new profile folder; Cancel changes nothing.
    profile().SetButton(Pad::Snes2, "A", "edited");
    OpenCommand(t.session);
    EXPECT_EQ(LastDialog().initialDir, other.path());
    EXPECT_EQ(Current(), other.File("pad.ski"));
    EXPECT_EQ(profile().Button(Pad::Snes2, "A"), "edited");
    // The load above had cleared the flag and the edit set it again. A cancelled Open must not
    // clear it, or the edit would pass for saved.
    EXPECT_TRUE(profile().changed);
}

// The selected entry decides both the preselected filter and the suggested name. An INI entry or
// no selection gives filter 1, an SKI entry in any case gives filter 2, and the suggestion is the
// entry without its extension, so "pad.SKI" gives 2 and "pad".
TEST_F(FileCommandsTest, SaveAsDialogFollowsTheSelectedEntry) {
    struct Case {
        const char* selected;  // "" for no selection
        int filterIndex;
        const char* suggestion;
    } cases[] = {{"", 1, ""}, {"Default.ini", 1, "Default"}, {"pad.SKI", 2, "pad"}};
    t.folder.Write("pad.SKI", "");
    // The list is now pad.SKI followed by Default.ini. The second comes from the mode alone, so
    // the "Default.ini" case needs no such file.
    RefreshDir(t.session);
    for (const auto& c : cases) {
        // Setting the index directly selects an entry without loading a profile. The "" case
        // matches no entry and so keeps -1.
        editor().profileSelected = -1;
        for (std::size_t i = 0; i < editor().profileList.size(); ++i)
            if (editor().profileList[i] == c.selected) editor().profileSelected = i;
        // A folder other than the program's tells the two apart: the dialog must start in the
        // program's folder even while the list points elsewhere.
        editor().profileFolder = "/elsewhere";
        SaveAsCommand(t.session);  // cancelled
        const auto& options = LastDialog();
        EXPECT_EQ(options.title, "Select file to save as");
        EXPECT_EQ(options.filter,
                  "SNESKey Files (*.ini)|*.ini;*.ski|SNESKey9X Files (*.ski)|*.ski;*.ini");
        EXPECT_EQ(options.filterIndex, c.filterIndex) << c.selected;
        EXPECT_EQ(options.fileName, c.suggestion);
        EXPECT_EQ(options.initialDir, t.folder.path());  // the program's folder
        EXPECT_TRUE(options.confirmOverwrite);
        EXPECT_EQ(editor().profileFolder, "/elsewhere");  // Cancel changed nothing
    }
}

TEST_F(FileCommandsTest, SaveAsUnderANameWithABlankSavesReadsBackAndLists) {
    test::TempFolder other;
    // An INI file is refused without a program name, so one is needed for the save to go through.
    profile().SetProgName("c:\\go.exe");
    profile().SetButton(Pad::Snes1, "A", "a, b");
    t.prompts.fileAnswers.push_back(other.File("my profile.ini"));

    SaveAsCommand(t.session);
    ASSERT_TRUE(std::filesystem::exists(other.File("my profile.ini")));
    EXPECT_EQ(Current(), other.File("my profile.ini"));
    EXPECT_EQ(editor().profileFolder, other.path());
    // The default name is added after the folder's own files and not sorted in among them, which
    // is why it follows "my profile.ini".
    EXPECT_EQ(editor().profileList, (Names{"my profile.ini", "Default.ini"}));
    EXPECT_EQ(SelectedName(), "my profile.ini");
    // Read back: blanks are gone and empty slots show "none".
    EXPECT_EQ(profile().Button(Pad::Snes1, "A"), "a,b");
    // This slot was not set by the test. Save As writes all pads, so even an untouched one comes
    // back filled.
    EXPECT_EQ(profile().Button(Pad::Side, "M"), "none");
    EXPECT_FALSE(profile().changed);
    EXPECT_TRUE(t.prompts.messages.empty());
}

// The program name is empty and both targets are INI files, so the save is turned down before
// anything is written.
TEST_F(FileCommandsTest, RefusedSaveAsLeavesNoNewFileAndKeepsAnOldOne) {
    test::TempFolder other;
    other.Write("old.ini", "old content\r\n");
    profile().SetProgName("");
    profile().SetButton(Pad::Snes1, "A", "edited");

    t.prompts.fileAnswers.push_back(other.File("new.ini"));
    SaveAsCommand(t.session);
    EXPECT_EQ(t.prompts.messages, Names{"You need to enter a program to run."});
    EXPECT_FALSE(std::filesystem::exists(other.File("new.ini")));
    // The path already names the chosen file although nothing was written, while the list's folder
    // below stays where it was. Compare the failed write in the next test, which leaves the path
    // alone.
    EXPECT_EQ(Current(), other.File("new.ini"));
    EXPECT_EQ(editor().profileFolder, t.folder.path());
    EXPECT_EQ(profile().Button(Pad::Snes1, "A"), "edited");

    // Overwriting an existing profile that the gate refuses keeps it intact.
    t.prompts.fileAnswers.push_back(other.File("old.ini"));
    // A reload of old.ini would lose the edit just as an overwrite would lose the file, so both
    // the file and the button are checked.
    SaveAsCommand(t.session);
    EXPECT_EQ(other.Read("old.ini"), "old content\r\n");
    EXPECT_EQ(profile().Button(Pad::Snes1, "A"), "edited");
}

TEST_F(FileCommandsTest, SaveAsThatCannotWriteSaysSo) {
    // The dialog may hand back a name in a folder that is gone by the time it is written.
    t.prompts.fileAnswers.push_back(t.folder.File("gone/p.ski"));
    // An SKI file needs no program name, so the failure can come only from the writing itself.
    const std::string before = Current();
    SaveAsCommand(t.session);
    ASSERT_EQ(t.prompts.messages.size(), 1u);
    // rfind with position 0 matches only at the very start, so this tests for a prefix. The reason
    // that follows the line break is left open.
    EXPECT_EQ(t.prompts.messages[0].rfind("The profile could not be saved.\r\n", 0), 0u);
    EXPECT_EQ(Current(), before);
}

// The list's folder starts elsewhere, so the test also shows that Quick Save moves it to the
// folder of the current file.
TEST_F(FileCommandsTest, QuickSaveWritesTheCurrentFileAndReadsItBack) {
    t.folder.Write("p.ski", "[SNES]\r\nA = old\r\n");
    t.session.shared.CurrentProfilePath = t.folder.File("p.ski");
    editor().profileFolder = "/elsewhere";
    profile().SetButton(Pad::Snes1, "A", "Repeat(2) a");
    profile().SetButton(Pad::Snes1, "B", "  ");

    QuickSaveCommand(t.session);
    // The file keeps the blank in "Repeat(2) a"; the reader drops it, so the profile below holds
    // "Repeat(2)a". The leading line break in the search ties the match to the start of a line.
    EXPECT_NE(t.folder.Read("p.ski").find("\r\nA = Repeat(2) a\r\n"), std::string::npos);
    EXPECT_EQ(editor().profileFolder, t.folder.path());
    EXPECT_EQ(SelectedName(), "p.ski");
    EXPECT_EQ(profile().Button(Pad::Snes1, "A"), "Repeat(2)a");
    EXPECT_EQ(profile().Button(Pad::Snes1, "B"), "none");
    EXPECT_FALSE(profile().changed);
    EXPECT_TRUE(t.prompts.messages.empty());
}

// The mode's default file may not exist yet: Quick Save creates it.
TEST_F(FileCommandsTest, QuickSaveCreatesAMissingFile) {
    // The default of mode "Dos" is an INI file, so the save needs a program name.
    profile().SetProgName("go.exe");
    t.session.shared.CurrentProfilePath = t.session.ProgramFile("Default.ini");
    QuickSaveCommand(t.session);
    EXPECT_TRUE(std::filesystem::exists(t.folder.File("Default.ini")));
    EXPECT_EQ(SelectedName(), "Default.ini");
}

// The file on disk differs from the editor in both program and button. An overwrite would change
// its text, and a reload would bring back "old" and clear the changed flag.
TEST_F(FileCommandsTest, RefusedQuickSaveKeepsTheEditsInTheEditor) {
    t.folder.Write("p.ini", "[CONFIG]\r\nProgPath = go\r\n\r\n[SNES]\r\nA = old\r\n");
    t.session.shared.CurrentProfilePath = t.folder.File("p.ini");
    profile().SetProgName("");
    profile().SetButton(Pad::Snes1, "A", "edited");

    QuickSaveCommand(t.session);
    EXPECT_EQ(t.prompts.messages, Names{"You need to enter a program to run."});
    EXPECT_EQ(t.folder.Read("p.ini"), "[CONFIG]\r\nProgPath = go\r\n\r\n[SNES]\r\nA = old\r\n");
    EXPECT_EQ(profile().Button(Pad::Snes1, "A"), "edited");
    EXPECT_TRUE(profile().changed);
}

TEST_F(FileCommandsTest, QuickSaveThatCannotWriteSaysSo) {
    t.session.shared.CurrentProfilePath = t.folder.File("missing/p.ski");
    profile().SetButton(Pad::Snes1, "A", "edited");
    QuickSaveCommand(t.session);
    ASSERT_EQ(t.prompts.messages.size(), 1u);
    EXPECT_EQ(t.prompts.messages[0].rfind("The profile could not be saved.\r\n", 0), 0u);
    // The message carries the reason of the failed write, which names the path, here its folder
    // "missing".
    EXPECT_NE(t.prompts.messages[0].find("missing"), std::string::npos);
    EXPECT_EQ(profile().Button(Pad::Snes1, "A"), "edited");
    EXPECT_EQ(Current(), t.folder.File("missing/p.ski"));
}

// A Linux program: a "#!" script that may be run.
void WriteLinuxProgram(test::TempFolder& folder, const std::string& name) {
    folder.Write(name, "#!/bin/sh\n");
    // The add option keeps the bits the file already has. The default option replaces them and
    // would leave the file with the execute bit alone.
    std::filesystem::permissions(folder.File(name), std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
}

// What the chosen file is counts here, not its extension: "my game.exe" is an executable script
// and lies on no DOS drive, yet it is accepted. Its path goes into the profile with the blank
// intact.
TEST_F(FileCommandsTest, ChooseProgramPutsTheChosenFileIntoTheProgramField) {
    // A SNESKey that is a Linux program takes a Linux program's Linux path.
    WriteLinuxProgram(t.folder, "sneskey");
    t.settings.values["DosLocation"] = t.folder.File("sneskey");
    WriteLinuxProgram(t.folder, "my game.exe");
    t.prompts.fileAnswers.push_back(t.folder.File("my game.exe"));
    profile().changed = false;
    ChooseProgramCommand(t.session);
    const auto& options = LastDialog();
    EXPECT_EQ(options.title, "Select program to run");
    EXPECT_EQ(options.filter, "All Programs(exe,com,bat)|*.exe;*.com;*.bat");
    EXPECT_EQ(options.filterIndex, 1);
    EXPECT_EQ(options.initialDir, "");  // where Open or Save As last pointed the dialog
    EXPECT_EQ(options.fileName, "");
    EXPECT_TRUE(options.mustExist);
    EXPECT_EQ(profile().ProgName(), t.folder.File("my game.exe"));
    EXPECT_TRUE(profile().changed);

    // Cleared so that the cancelled run can show that it does not mark the profile as changed.
    profile().changed = false;
    ChooseProgramCommand(t.session);  // cancelled
    EXPECT_EQ(profile().ProgName(), t.folder.File("my game.exe"));
    EXPECT_FALSE(profile().changed);
}

// The folder driveC stands for drive C: through the DosDriveC setting, and elsewhere lies on no
// drive. A refused choice gives a message and opens the dialog again within the same command.
TEST_F(FileCommandsTest, ChooseProgramForDosSnesKeyTakesTheDosPathOrAsksAgain) {
    test::TempFolder driveC, elsewhere;
    std::filesystem::create_directories(driveC.File("My Games"));
    driveC.Write("My Games/Space Race.exe", "");
    elsewhere.Write("x.exe", "");
    t.settings.values["DosDriveC"] = driveC.path();
    t.prompts.fileAnswers = {elsewhere.File("x.exe"), driveC.File("My Games/Space Race.exe")};

    ChooseProgramCommand(t.session);
    ASSERT_EQ(t.prompts.messages.size(), 1u);
    EXPECT_NE(t.prompts.messages[0].find("lies on none of the DOS drives"), std::string::npos)
        << t.prompts.messages[0];
    // One dialog for the refused x.exe and one for the accepted file.
    EXPECT_EQ(t.prompts.fileDialogs.size(), 2u);
    // The names are turned into DOS short names: blanks dropped, capitals, the first six letters,
    // then "~1". "My Games" becomes MYGAMES and then MYGAME~1; "Space Race.exe" becomes SPACERACE
    // and then SPACER~1.EXE.
    EXPECT_EQ(profile().ProgName(), "C:\\MYGAME~1\\SPACER~1.EXE");

    t.prompts.fileAnswers = {elsewhere.File("x.exe")};  // refused, then Cancel
    ChooseProgramCommand(t.session);
    EXPECT_EQ(profile().ProgName(), "C:\\MYGAME~1\\SPACER~1.EXE");
}

TEST_F(FileCommandsTest, ChooseProgramForLinuxSnesKeyGivesADosProgramOnADriveItsDosPath) {
    // A Linux SNESKey runs a DOS program in DOSBox, which reaches it only by
    // its DOS path; one on no drive is refused as for a DOS SNESKey.
    WriteLinuxProgram(t.folder, "sneskey");
    t.settings.values["DosLocation"] = t.folder.File("sneskey");
    test::TempFolder driveC, elsewhere;
    std::filesystem::create_directories(driveC.File("GAMES"));
    // "MZ" is the signature that DOS programs begin with. GAMES and GAME.EXE already fit the 8.3
    // form, so the DOS path below uses them unchanged.
    driveC.Write("GAMES/GAME.EXE", "MZ");
    elsewhere.Write("x.exe", "MZ");
    t.settings.values["DosDriveC"] = driveC.path();

    t.prompts.fileAnswers = {driveC.File("GAMES/GAME.EXE")};
    ChooseProgramCommand(t.session);
    EXPECT_EQ(profile().ProgName(), "C:\\GAMES\\GAME.EXE");

    t.prompts.fileAnswers = {elsewhere.File("x.exe")};  // refused, then Cancel
    ChooseProgramCommand(t.session);
    EXPECT_EQ(profile().ProgName(), "C:\\GAMES\\GAME.EXE");
    // The single message belongs to the refused x.exe; the choice on drive C: raised none.
    ASSERT_EQ(t.prompts.messages.size(), 1u);
    EXPECT_NE(t.prompts.messages[0].find("lies on none of the DOS drives"), std::string::npos);
}

}  // namespace
}  // namespace zandrel

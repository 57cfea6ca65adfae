/*
 * Checks how the profile list is built, which entry it selects and which file an entry stands for.
 * RefreshDir lists the INI and SKI files of the editor's profile folder, adds the default name of
 * the current Mode, then selects the entry that matches CurrentProfilePath and loads it unless
 * SkipProfileLoad is set. SelectProfileEntry goes the other way: it takes an index and sets the
 * path from it. The entries for the tray and the New command are tested on top of that list.
 */
#include <gtest/gtest.h>

#include "doubles/TestSession.h"
#include "files/ProfileList.h"

namespace zandrel {
namespace {

using Names = std::vector<std::string>;

// Mode decides which default name joins the list, so it is set before any test refreshes.
class ProfileListTest : public ::testing::Test {
  protected:
    ProfileListTest() { t.settings.values["Mode"] = "Dos"; }

    Profile& profile() { return t.session.profile; }
    const Names& list() { return t.session.editor.profileList; }
    int selected() { return t.session.editor.profileSelected; }
    std::string Current() { return t.session.shared.CurrentProfilePath; }

    test::TestSession t;
};

TEST_F(ProfileListTest, ListsProfilesThenTheModesDefaultName) {
    t.folder.Write("b.ski", "");
    t.folder.Write("A.ini", "");
    t.folder.Write("notes.txt", "");
    struct Case {
        const char* mode;
        Names expected;
    } cases[] = {
        {"Dos", {"A.ini", "b.ski", "Default.ini"}},
        {"9X", {"A.ini", "b.ski", "Default.ski"}},
        {"dos", {"A.ini", "b.ski"}},  // any other Mode adds nothing
    };
    // The folder stays the same and only the mode changes, so the last name is the one part that
    // may differ. notes.txt is neither INI nor SKI and is left out.
    for (const auto& c : cases) {
        t.settings.values["Mode"] = c.mode;
        RefreshDir(t.session);
        EXPECT_EQ(list(), c.expected) << c.mode;
        EXPECT_EQ(selected(), -1);
    }

    // A listed default (any case) is not added again; "Default.ini" shows in
    // mode "9X" only because the file exists.
    t.folder.Write("default.INI", "");
    t.settings.values["Mode"] = "Dos";
    RefreshDir(t.session);
    EXPECT_EQ(list(), (Names{"A.ini", "b.ski", "default.INI"}));
    t.settings.values["Mode"] = "9X";
    RefreshDir(t.session);
    EXPECT_EQ(list(), (Names{"A.ini", "b.ski", "default.INI", "Default.ski"}));
}

TEST_F(ProfileListTest, RefreshSelectsTheCurrentProfileAndReadsIt) {
    t.folder.Write("a.ini", "[SNES]\r\nA = one\r\n");
    t.folder.Write("b.ini", "[SNES]\r\nA = two\r\n");
    t.session.shared.CurrentProfilePath = t.folder.File("b.ini");
    RefreshDir(t.session);
    // The list is a.ini, b.ini, Default.ini, so b.ini has index 1.
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(profile().Button(Pad::Snes1, "A"), "two");
    EXPECT_EQ(Current(), t.folder.File("b.ini"));

    // While the mode change rebuilds the list, the selection reads nothing.
    t.session.shared.CurrentProfilePath = t.folder.File("a.ini");
    // With the flag set, the selection still moves to a.ini but its file is not loaded, so the
    // button keeps "two" from b.ini.
    t.session.shared.SkipProfileLoad = true;
    RefreshDir(t.session);
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(profile().Button(Pad::Snes1, "A"), "two");

    // A name that matches no entry, or a file that does not exist, selects nothing.
    t.session.shared.SkipProfileLoad = false;
    for (const std::string& path :
         {t.folder.File("Default.ini"), t.folder.File("A.INI"), std::string("/nowhere/a.ini")}) {
        t.session.shared.CurrentProfilePath = path;
        RefreshDir(t.session);
        EXPECT_EQ(selected(), -1) << path;
        EXPECT_EQ(Current(), path);
    }
    EXPECT_EQ(profile().Button(Pad::Snes1, "A"), "two");
}

// Both folders hold a Default.ini with different text, so the button shows which one was read.
// That entry stands for the program folder's file, while x.ini is taken from the folder the list
// shows.
TEST_F(ProfileListTest, DefaultEntriesReadTheProgramFolderWhereverTheListPoints) {
    test::TempFolder other;
    other.Write("Default.ini", "[SNES]\r\nA = elsewhere\r\n");
    other.Write("x.ini", "[SNES]\r\nA = x\r\n");
    t.folder.Write("Default.ini", "[SNES]\r\nA = home\r\n");
    t.session.editor.profileFolder = other.path();
    RefreshDir(t.session);
    // The default found in the folder is listed in its sorted place and not added a second time.
    ASSERT_EQ(list(), (Names{"Default.ini", "x.ini"}));

    SelectProfileEntry(t.session, 0);
    EXPECT_EQ(Current(), t.folder.File("Default.ini"));
    EXPECT_EQ(profile().Button(Pad::Snes1, "A"), "home");
    SelectProfileEntry(t.session, 1);
    EXPECT_EQ(Current(), other.File("x.ini"));
    EXPECT_EQ(profile().Button(Pad::Snes1, "A"), "x");
}

// Selecting the listed default whose file does not exist yet reads nothing:
// the editor keeps its profile, and the path names the file that the next
// Quick Save creates.
TEST_F(ProfileListTest, SelectingAMissingDefaultKeepsTheProfile) {
    profile().SetButton(Pad::Snes1, "A", "kept");
    profile().changed = true;
    RefreshDir(t.session);
    // The folder is empty, so the default name is the whole list.
    ASSERT_EQ(list(), Names{"Default.ini"});
    SelectProfileEntry(t.session, 0);
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(Current(), t.folder.File("Default.ini"));
    EXPECT_EQ(profile().Button(Pad::Snes1, "A"), "kept");
    EXPECT_TRUE(profile().changed);
}

TEST_F(ProfileListTest, TrayEntriesFollowTheListAndTheFirstAlwaysExists) {
    // Before the first refresh the list is empty, and the tray gets one empty name in place of no
    // entry.
    EXPECT_EQ(TrayProfileEntries(t.session), Names{""});
    t.folder.Write("a.ski", "");
    RefreshDir(t.session);
    EXPECT_EQ(TrayProfileEntries(t.session), (Names{"a.ski", "Default.ini"}));
}

// The default profile has a button, a program and RunBat as well as shifts and a diagonal, so the
// checks can tell what New clears from what it keeps.
TEST_F(ProfileListTest, NewStartsFromTheModesDefaultProfile) {
    t.settings.values["Mode"] = "9X";
    t.folder.Write("Default.ski",
                   "[SNES]\r\nNumShifts = 1\r\nShifts = L\r\n\r\nA = a\r\nUp&Right = num9\r\n"
                   "\r\nSKIProgPath = go.exe\r\nRunBat\r\n");
    t.folder.Write("other.ski", "");
    t.session.shared.CurrentProfilePath = t.folder.File("other.ski");
    RefreshDir(t.session);
    // The extra commands are set by hand after the refresh has loaded other.ski, so that New has
    // something to clear.
    profile().SetXtra("extra");
    profile().changed = false;

    NewProfile(t.session);
    EXPECT_EQ(Current(), t.folder.File("Default.ski"));
    EXPECT_EQ(list()[selected()], "Default.ski");
    // This includes A of the first pad, which the default file sets to "a".
    for (Pad pad : kPads)
        for (std::size_t i = 0; i < PadButtons(pad).size(); ++i)
            EXPECT_EQ(profile().ButtonAt(pad, static_cast<int>(i)), "none");
    EXPECT_EQ(profile().ProgName(), "none");
    EXPECT_EQ(profile().Xtra(), "");
    EXPECT_FALSE(profile().autoProg);
    // Shift settings, diagonals and chkBat come from the default profile.
    EXPECT_TRUE(profile().runBat);
    EXPECT_EQ(profile().NumShifts(Pad::Snes1), 1);
    EXPECT_EQ(profile().Shifts(Pad::Snes1), "L");
    EXPECT_EQ(profile().DiagonalOf(Pad::Snes1, Diagonal::UpRight), "num9");
    // The flag was cleared before the command, so New itself marks the profile as changed.
    EXPECT_TRUE(profile().changed);
}

}  // namespace
}  // namespace zandrel

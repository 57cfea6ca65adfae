// The notification icon's menu, its profile entries, the icon callback and
// the hiding rule.
#include <gtest/gtest.h>

#include <filesystem>

#include "doubles/TestSession.h"
#include "editorlogic/TrayMenu.h"
#include "files/ProfileList.h"

namespace zandrel {
namespace {

using test::TestSession;

// Throws if the name is missing, so a renamed item fails the test instead of going unchecked. The
// result refers into the sequence TrayMenuItems yields, which must outlive this call.
const TrayMenuItem& ItemNamed(std::string_view name) {
    for (const TrayMenuItem& item : TrayMenuItems())
        if (item.name == name) return item;
    throw std::runtime_error("no tray item " + std::string(name));
}

// The four cases are all combinations of the two flags. The run item follows dosLayout, the open
// item is its opposite, and the close item depends on closeVisible alone.
TEST(TrayMenuTest, ModeAndSnesKey9XDecideWhichItemsShow) {
    struct Case {
        bool dosLayout;
        bool closeVisible;
        bool run, open, close;
    } cases[] = {
        {true, false, true, false, false},
        {false, false, false, true, false},
        {false, true, false, true, true},
        {true, true, true, false, true},
    };
    for (const auto& c : cases) {
        EditorState editor;
        editor.dosLayout = c.dosLayout;
        editor.closeButtonVisible = c.closeVisible;
        SCOPED_TRACE(testing::Message() << c.dosLayout << c.closeVisible);
        EXPECT_EQ(TrayItemVisible(ItemNamed("mnuRun"), editor), c.run);
        EXPECT_EQ(TrayItemVisible(ItemNamed("mnuOpenS"), editor), c.open);
        EXPECT_EQ(TrayItemVisible(ItemNamed("mnuCloseSnesKey"), editor), c.close);
        for (const char* always : {"mnuShowZandrel", "mnuHideZandrel", "mnuRunOpen", "mnuIExit"})
            EXPECT_TRUE(TrayItemVisible(ItemNamed(always), editor)) << always;
    }
    // At start (the editor's initial state) the open item and the close item are hidden.
    EXPECT_FALSE(TrayItemVisible(ItemNamed("mnuOpenS"), EditorState{}));
    // Going by the table above, a default EditorState therefore has the DOS layout and no visible
    // close button.
    EXPECT_FALSE(TrayItemVisible(ItemNamed("mnuCloseSnesKey"), EditorState{}));
}

// A double click also sends the plain left down and up messages, so these must do nothing, or the
// icon would react before the double click is complete.
TEST(TrayMenuTest, TheIconReactsToDoubleClicksAndTheRightButtonOnly) {
    struct Case {
        int message;
        TrayReaction reaction;
    } cases[] = {
        {512, TrayReaction::Nothing},  // mouse move
        {mouse::LeftDown, TrayReaction::Nothing},
        {mouse::LeftUp, TrayReaction::Nothing},
        {mouse::LeftDoubleClick, TrayReaction::ShowFrame},
        {mouse::RightDown, TrayReaction::PopUpMenu},
        {mouse::RightUp, TrayReaction::PopUpMenu},
        {mouse::RightDoubleClick, TrayReaction::PopUpMenu},
        {mouse::MiddleDown, TrayReaction::Nothing},
        {0, TrayReaction::Nothing},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IconCallback(c.message, false), c.reaction) << c.message;
        // With the second argument true, every message in the table is ignored, even those that
        // otherwise show the frame or the menu.
        EXPECT_EQ(IconCallback(c.message, true), TrayReaction::Nothing) << c.message;
    }
}

TEST(TrayMenuTest, OnlyMin2TrayTrueHidesAMinimisedFrameAndOnlyWithATray) {
    TestSession t;
    t.settings.values["Min2Tray"] = "True";
    EXPECT_TRUE(HideWhenMinimized(t.session, true));
    // Nothing could bring it back: it stays on the task bar.
    EXPECT_FALSE(HideWhenMinimized(t.session, false));
    // The setting must be exactly "True"; other capitals, "1" or a leading blank all count as off.
    for (const char* other : {"true", "TRUE", "False", "", "1", " True"}) {
        t.settings.values["Min2Tray"] = other;
        EXPECT_FALSE(HideWhenMinimized(t.session, true)) << other;
    }
}

TEST(TrayMenuTest, ACommandPutsTheFrameAwayOnlyWhereSomethingBringsItBack) {
    EXPECT_EQ(PutAwayStyleFor(true, false), PutAwayStyle::Hide);
    // Once the first argument allows hiding, the second makes no difference; it matters only in
    // the last two lines, where it turns minimising into staying.
    EXPECT_EQ(PutAwayStyleFor(true, true), PutAwayStyle::Hide);
    EXPECT_EQ(PutAwayStyleFor(false, false), PutAwayStyle::Minimize);  // onto the task bar
    EXPECT_EQ(PutAwayStyleFor(false, true), PutAwayStyle::Stay);
}

// A program folder with two profiles and both stand-in programs.
struct TraySession : TestSession {
    // Prepares the folder, settings and window but reads no profile list; a test must call Refresh
    // before it uses the entries.
    TraySession() {
        std::filesystem::create_directories(folder.File("bin"));
        // A SNESKey that is a Linux program, started directly.
        folder.Write("bin/sneskey.exe", "#!/bin/sh\n");
        std::filesystem::permissions(folder.File("bin/sneskey.exe"),
                                     std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
        // Empty and given no execute permission, unlike the DOS program above: the tests look only
        // at the start that is recorded.
        folder.Write("bin/sneskey9x.exe", "");
        // This replaces the whole map, so no earlier setting remains. Mode is left out because
        // Refresh sets it.
        settings.values = {{"Validate", "False"},
                           {"DosLocation", folder.File("bin/sneskey.exe")},
                           {"WindowsLocation", folder.File("bin/sneskey9x.exe")},
                           {"MinOnRun", "False"},
                           {"SNES1Enabled", "True"}};
        const std::string program = "[CONFIG]\r\nProgPath = " + folder.File("go.sh") + "\r\n";
        // Each profile gives A a different word, so the value of that button tells which file was
        // read.
        folder.Write("a.ini", program + "[SNES]\r\nA = one\r\n");
        folder.Write("b.ski", "[SNES]\r\nA = two\r\n");
        folder.Write("c.ini", program + "[SNES]\r\nA = three\r\n");
        windows.AddWindow(12, "SNESKey9X - Default.ski");
    }
    void Refresh(const char* mode) {
        // The mode has to be stored before RefreshDir runs, because the default name in the list
        // depends on it.
        settings.values["Mode"] = mode;
        RefreshDir(session);
    }
};

// Holds one session for a whole test. The table test further down needs a new session for each
// case, so it builds TraySession itself and does not use this fixture.
class TrayProfileEntryTest : public ::testing::Test {
  protected:
    void Refresh(const char* mode) { t.Refresh(mode); }
    TraySession t;
};

TEST_F(TrayProfileEntryTest, EntriesFollowTheProfileList) {
    // Both .ini and .ski files are listed in either mode. Default.ini appears although no such
    // file was written to the folder.
    Refresh("Dos");
    EXPECT_EQ(TrayProfileEntries(t.session),
              (std::vector<std::string>{"a.ini", "b.ski", "c.ini", "Default.ini"}));
    t.folder.Write("0.ini", "");
    Refresh("9X");
    EXPECT_EQ(TrayProfileEntries(t.session),
              (std::vector<std::string>{"0.ini", "a.ini", "b.ski", "c.ini", "Default.ski"}));
    // Any other mode adds no default name; an empty list still has its one
    // (empty) entry, which does nothing when chosen.
    std::filesystem::remove_all(t.folder.File("bin"));
    // With every profile file gone, only a default name could still fill the list.
    for (const char* name : {"0.ini", "a.ini", "b.ski", "c.ini"})
        std::filesystem::remove(t.folder.File(name));
    // The mode is compared with its exact case, so "dos" is not "Dos" and brings no default name.
    Refresh("dos");
    EXPECT_EQ(TrayProfileEntries(t.session), std::vector<std::string>{""});
    // Index 0 is the empty entry. Choosing it must neither start a program nor show a message.
    ChooseTrayProfileEntry(t.session, 0);
    EXPECT_TRUE(t.processes.started.empty());
    EXPECT_TRUE(t.prompts.messages.empty());
}

TEST(TrayProfileEntry, ReadsItsProfileThenRunsOrOpensItByMode) {
    struct Case {
        const char* mode;
        int entry;
        const char* key;
        const char* program;
        const char* writes;
    } cases[] = {
        {"Dos", 2, "three", "bin/sneskey.exe", "Default.ini"},
        {"Dos", 0, "one", "bin/sneskey.exe", "Default.ini"},
        {"9X", 1, "two", "bin/sneskey9x.exe", "Default.ski"},
        {"9x", 1, "two", "bin/sneskey9x.exe", "Default.ski"},  // any mode but "Dos" opens
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.entry);
        // A new session for each case keeps the started programs, messages and written files of
        // one case out of the next.
        TraySession t;
        // Refresh must come first, since the entry number is an index into the list it builds.
        t.Refresh(c.mode);
        ChooseTrayProfileEntry(t.session, c.entry);
        EXPECT_EQ(t.prompts.messages, std::vector<std::string>{});
        EXPECT_EQ(t.session.editor.profileSelected, c.entry);
        EXPECT_EQ(t.session.profile.Button(Pad::Snes1, "A"), c.key);
        // The current path names the chosen profile itself, not the default file that is written
        // for the program.
        EXPECT_EQ(t.session.shared.CurrentProfilePath,
                  t.folder.File(t.session.editor.profileList[c.entry]));
        // Stops the test if nothing was started, since the next lines read element 0.
        ASSERT_EQ(t.processes.started.size(), 1u);
        EXPECT_EQ(t.processes.started[0].program, t.folder.File(c.program));
        // The program is not given the chosen profile but the default file, into which that
        // profile was written. Entry 2 in mode "Dos" starts sneskey.exe with Default.ini, which
        // then holds "A = three".
        EXPECT_EQ(t.processes.started[0].arguments[0], t.folder.File(c.writes));
        EXPECT_NE(t.folder.Read(c.writes).find("A = " + std::string(c.key)), std::string::npos);
    }
}

}  // namespace
}  // namespace zandrel

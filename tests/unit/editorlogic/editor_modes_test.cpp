/*
 * Drives the editor's state through the calls its controls make and checks what each leaves in the
 * session, the settings and the profile. ModeLoad flips the stored mode and lays the editor out
 * again, and ModeClick also renames the current profile. Pad clicks decide which pad is shown, and
 * with it the hot spots, the skin and the label colour. Several tests also check what must stay
 * untouched, through the log of settings writes and the profile's changed flag.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "doubles/TestSession.h"
#include "editorlogic/HotSpots.h"
#include "editorlogic/ModeSwitch.h"
#include "editorlogic/PadClicks.h"
#include "editorlogic/RunOptions.h"
#include "editorlogic/Skins.h"
#include "profile/Settings.h"
#include "session/Mode.h"

namespace zandrel {
namespace {

class EditorModes : public ::testing::Test {
  protected:
    // The tooltip "initial" is a marker: finding it again after a mode change proves that no
    // rewrite rule touched that button.
    void Captions(std::array<const char*, 4> captions) {
        for (int i = 0; i < 4; ++i) editor().quickButtons[i] = {captions[i], "initial"};
    }
    EditorState& editor() { return t.session.editor; }
    std::string Caption(int i) { return editor().quickButtons[i].caption; }
    std::string Tooltip(int i) { return editor().quickButtons[i].tooltip; }

    test::TestSession t;
};

TEST_F(EditorModes, FlipFromDosLaysOutNineXAndSwapsCaptions) {
    t.settings.values[setting::Mode.key] = "Dos";
    Captions({"9X Mode", "Run Program", "Set Shifts", "Dos Mode"});
    // ModeLoad flips the stored mode before laying out, so starting from "Dos" gives the 9X
    // layout. The setting names the mode to leave, not the one to enter.
    ModeLoad(t.session);
    EXPECT_EQ(t.settings.values[setting::Mode.key], "9X");
    EXPECT_FALSE(editor().dosLayout);
    EXPECT_EQ(Caption(0), "Dos Mode");
    EXPECT_EQ(Tooltip(0), "Change to SNESKey(sneskey for dos) Mode");
    EXPECT_EQ(Caption(1), "Open in SNESKey 9X");
    EXPECT_EQ(Tooltip(1), "Open the file in SNESKey9x");
    // Neither rule matches: caption and tooltip stay.
    EXPECT_EQ(Caption(2), "Set Shifts");
    EXPECT_EQ(Tooltip(2), "initial");
    // "Dos Mode" is only rewritten by the DOS layout.
    EXPECT_EQ(Caption(3), "Dos Mode");
    EXPECT_EQ(Tooltip(3), "initial");

    ModeLoad(t.session);
    EXPECT_EQ(t.settings.values[setting::Mode.key], "Dos");
    EXPECT_TRUE(editor().dosLayout);
    EXPECT_EQ(Caption(0), "9X Mode");
    EXPECT_EQ(Tooltip(0), "Change to SNESKey9X(sneskey for windows) Mode");
    EXPECT_EQ(Caption(1), "Run Program");
    EXPECT_EQ(Tooltip(1), "Run the Program");
    // Buttons 0 and 3 both read "Dos Mode" after the first flip, so the DOS layout rewrites both.
    // The rules go by the current caption, not by a button's position or its first caption.
    EXPECT_EQ(Caption(3), "9X Mode");
}

TEST_F(EditorModes, AnyModeOtherThanDosFlipsToDos) {
    // The comparison with "Dos" is exact: lower-case "dos" counts as another mode and is rewritten
    // as "Dos", just like an empty setting.
    for (const char* mode : {"", "9X", "dos", "Windows"}) {
        t.settings.values[setting::Mode.key] = mode;
        // Reset for each mode, or the true left by the previous pass would satisfy the check
        // below.
        editor().dosLayout = false;
        ModeLoad(t.session);
        EXPECT_EQ(t.settings.values[setting::Mode.key], "Dos") << mode;
        EXPECT_TRUE(editor().dosLayout) << mode;
    }
}

TEST_F(EditorModes, ModeClickNamesTheDefaultFileWithoutReadingIt) {
    t.folder.Write("Default.ski", "[Keys]\nA=K\n");
    t.settings.values[setting::Mode.key] = "Dos";
    // The file holds K and the profile in memory Q, so a Q after the click shows that the file was
    // named but not loaded. The changed flag must survive too, since the edits are still unsaved.
    t.session.profile.SetButton(Pad::Snes1, "A", "Q");
    t.session.profile.changed = true;

    ModeClick(t.session);
    EXPECT_EQ(t.session.shared.CurrentProfilePath, t.folder.File("Default.ski"));
    EXPECT_EQ(t.session.profile.Button(Pad::Snes1, "A"), "Q");
    EXPECT_TRUE(t.session.profile.changed);
    EXPECT_FALSE(t.session.shared.SkipProfileLoad);
    const auto& list = editor().profileList;
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[editor().profileSelected], "Default.ski");

    // The second click goes back to DOS, where the default name ends in .ini. The test never
    // writes that file.
    ModeClick(t.session);
    EXPECT_EQ(t.settings.values[setting::Mode.key], "Dos");
    EXPECT_EQ(t.session.shared.CurrentProfilePath, t.folder.File("Default.ini"));
    EXPECT_EQ(t.session.profile.Button(Pad::Snes1, "A"), "Q");
}

TEST_F(EditorModes, SnesKindReselectsThePadShownLast) {
    ClickSnesPad2(t.session);
    ClickSideWinder(t.session);
    EXPECT_TRUE(editor().pads.Shows(Pad::Side));
    EXPECT_FALSE(editor().pads.Shows(Pad::Snes2));
    EXPECT_FALSE(editor().pads.snesPadButtonsVisible());
    EXPECT_FALSE(editor().pads.cmdSWEnabled());
    EXPECT_TRUE(HotSpotVisible(editor(), SideHotSpots()[0]));
    EXPECT_FALSE(HotSpotVisible(editor(), SnesHotSpots()[0]));

    ClickSnesKind(t.session);
    EXPECT_TRUE(editor().pads.Shows(Pad::Snes2));
    EXPECT_FALSE(editor().pads.Shows(Pad::Snes1));
    EXPECT_FALSE(editor().pads.Shows(Pad::Side));
    // The control names are crossed: cmdSNES1 selects pad 2. The selector of what is shown is
    // disabled, here cmdSNES1 and cmdSNES, while the others stay enabled.
    EXPECT_FALSE(editor().pads.cmdSNES1Enabled());  // pad 2 selected
    EXPECT_TRUE(editor().pads.cmdSNES2Enabled());
    EXPECT_FALSE(editor().pads.cmdSNESEnabled());
    EXPECT_TRUE(editor().pads.cmdSWEnabled());
    EXPECT_TRUE(HotSpotVisible(editor(), SnesHotSpots()[0]));
    EXPECT_FALSE(HotSpotVisible(editor(), SideHotSpots()[0]));
    EXPECT_EQ(editor().pads.ShownPad(), Pad::Snes2);
}

TEST_F(EditorModes, PadSelectionChangesNoSettingAndMarksNothing) {
    ClickSnesPad2(t.session);
    ClickSideWinder(t.session);
    ClickSnesKind(t.session);
    ClickSnesPad1(t.session);
    EXPECT_TRUE(t.settings.writes.empty());
    EXPECT_FALSE(t.session.profile.changed);
}

TEST_F(EditorModes, PadLabelTogglesItsBoxAndStoresEachTime) {
    ClickPadLabel(t.session, Pad::Snes2);
    EXPECT_TRUE(t.session.PadEnabled(Pad::Snes2));
    EXPECT_EQ(t.settings.values[setting::SNES2Enabled.key], "True");
    ClickPadLabel(t.session, Pad::Snes2);
    EXPECT_FALSE(t.session.PadEnabled(Pad::Snes2));
    EXPECT_EQ(t.settings.values[setting::SNES2Enabled.key], "False");
    // Two clicks give two writes, although the box ends where it began. The profile stays marked
    // as changed for the same reason.
    EXPECT_EQ(t.settings.writes.size(), 2u);
    EXPECT_TRUE(t.session.profile.changed);
}

TEST_F(EditorModes, ProgramFieldsFollowAutoProgInNineXOnly) {
    t.settings.values[setting::Mode.key] = "Dos";
    ModeLoad(t.session);  // 9X
    EXPECT_FALSE(ProgramFieldsEnabled(t.session));
    ClickAutoProgLabel(t.session);
    EXPECT_TRUE(t.session.profile.autoProg);
    EXPECT_TRUE(t.session.profile.changed);
    EXPECT_TRUE(ProgramFieldsEnabled(t.session));
    // Leaves the box cleared, so the enabled fields after the next ModeLoad can only come from the
    // DOS mode.
    ClickAutoProg(t.session, false);
    EXPECT_FALSE(ProgramFieldsEnabled(t.session));
    ModeLoad(t.session);  // DOS: enabled whatever the box holds
    EXPECT_TRUE(ProgramFieldsEnabled(t.session));
}

TEST_F(EditorModes, BatLabelTogglesWithoutMarkingTheProfile) {
    ClickBatLabel(t.session);
    EXPECT_TRUE(t.session.profile.runBat);
    ClickBatLabel(t.session);
    EXPECT_FALSE(t.session.profile.runBat);
    // Unlike the AutoProg box, the bat box does not count as an edit of the profile.
    EXPECT_FALSE(t.session.profile.changed);
}

class PadSkins : public ::testing::Test {
  protected:
    // The Skins folder must exist before WriteSkin puts files into it.
    PadSkins() { std::filesystem::create_directory(t.folder.File("Skins")); }
    std::string Skin(const std::string& name) { return t.folder.File("Skins/" + name); }
    void WriteSkin(const std::string& name) { t.folder.Write("Skins/" + name, "GIF89a"); }
    EditorState& editor() { return t.session.editor; }
    test::TestSession t;
};

TEST_F(PadSkins, ThePadShownPicksItsSkinAndColour) {
    WriteSkin("Red.gif");
    WriteSkin("Blue.gif");
    t.settings.values[setting::Pad1Color.key] = "Red.gif";
    t.settings.values[setting::Pad2Color.key] = "Blue.gif";
    t.settings.values[setting::Pad1FontColor.key] = "&H000000FF&";
    // One colour is in VB hexadecimal and the other in decimal: 16711680 is 255 * 65536, or
    // 0xFF0000. Red sits in the lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
    t.settings.values[setting::Pad2FontColor.key] = "16711680";
    ClickSnesPad1(t.session);
    EXPECT_EQ(editor().skinPath, Skin("Red.gif"));
    EXPECT_EQ(editor().labelColor, 0x0000FFu);
    ClickSnesPad2(t.session);
    EXPECT_EQ(editor().skinPath, Skin("Blue.gif"));
    EXPECT_EQ(editor().labelColor, 0xFF0000u);
}

TEST_F(PadSkins, MissingSkinFallsBackToThePadDefaultThenToNone) {
    t.settings.values[setting::SideColor.key] = "Gone.gif";
    ClickSideWinder(t.session);
    EXPECT_EQ(editor().skinPath, "");
    EXPECT_EQ(editor().skinFallbackPath, "");

    WriteSkin("SideGrey.gif");
    // Writing a skin file changes nothing in the editor by itself; LoadPadSkins looks at the
    // folder again. With the default now in skinPath, nothing is left to fall back to.
    LoadPadSkins(t.session);
    EXPECT_EQ(editor().skinPath, Skin("SideGrey.gif"));
    EXPECT_EQ(editor().skinFallbackPath, "");

    // An existing skin keeps the default in reserve for when it cannot be decoded.
    WriteSkin("Mine.gif");
    t.settings.values[setting::SideColor.key] = "Mine.gif";
    LoadPadSkins(t.session);
    EXPECT_EQ(editor().skinPath, Skin("Mine.gif"));
    EXPECT_EQ(editor().skinFallbackPath, Skin("SideGrey.gif"));
}

TEST_F(PadSkins, AColourThatIsNoNumberGivesTheDefault) {
    t.settings.values[setting::Pad1FontColor.key] = "yellowish";
    LoadPadFontColors(t.session);
    EXPECT_EQ(editor().labelColor, DefaultLabelColor());
    EXPECT_EQ(DefaultLabelColor(), 0x00C0C0u);  // RGB(192,192,0)
}

TEST(ParseColorNumber, ReadsDecimalAndVbHexadecimal) {
    // The hexadecimal form needs at least one digit between "&H" and "&", and its digits may be in
    // either case. Outer blanks are dropped, but a sign or trailing letters spoil the number. The
    // largest colour is 0xFFFFFF, or 16777215, so 16777216 is refused, as is a number too long for
    // 64 bits.
    const std::pair<const char*, std::optional<std::uint32_t>> cases[] = {
        {"&H0000C0C0&", 49344},
        {"&hff&", 255},
        {"&H00FFFFFF&", 0xFFFFFF},
        {"49344", 49344},
        {" 12 ", 12},
        {"0", 0},
        {"", std::nullopt},
        {"&H&", std::nullopt},
        {"-5", std::nullopt},
        {"12abc", std::nullopt},
        {"&H80000005&", std::nullopt},  // a system colour, not an RGB value
        {"16777216", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ParseColorNumber(text), expected) << text;
}

}  // namespace
}  // namespace zandrel

/*
 * Checks the fixed tables behind the editor window and the rules that read them: hot spots, status
 * bar, quick buttons, toolbar and menus. The table tests compare whole lists, so an added, lost or
 * moved entry fails. The rule tests click or hover on a test session and read the result from the
 * editor state, from EditSlot or from the recorded user interface calls. The pad shown is the
 * state they share: it picks the hot spots, the keys displayed and the pad whose shifts are set.
 */
#include <gtest/gtest.h>

#include <set>

#include "doubles/TestSession.h"
#include "editorlogic/Commands.h"
#include "editorlogic/HotSpots.h"
#include "editorlogic/MenuBar.h"
#include "editorlogic/PadClicks.h"
#include "editorlogic/QuickButtons.h"
#include "editorlogic/StatusBar.h"
#include "editorlogic/Toolbar.h"
#include "profile/Settings.h"
#include "session/Mode.h"

namespace zandrel {
namespace {

// Returns the table's own entry, not a copy, because the pointer tests below compare addresses. An
// unknown name throws, so a misspelt one fails the test.
const HotSpot& Spot(std::string_view name) {
    for (auto spots : {SnesHotSpots(), SideHotSpots()})
        for (const HotSpot& spot : spots)
            if (spot.name == name) return spot;
    throw std::invalid_argument(std::string(name));
}

TEST(HotSpotTables, CoverEveryButtonOnceInsideThePadArea) {
    const Place padArea{1, 65, 509, 238};
    // Both SNES pads share one table, so checking pad 1 covers pad 2 as well.
    for (Pad pad : {Pad::Snes1, Pad::Side}) {
        const auto spots = pad == Pad::Side ? SideHotSpots() : SnesHotSpots();
        // A multiset keeps duplicates: a button with two hot spots would make the comparison fail,
        // where a set would hide it.
        std::multiset<std::string> buttons;
        for (const HotSpot& spot : spots) {
            buttons.insert(spot.button);
            EXPECT_EQ(spot.side, pad == Pad::Side);
            // A spot's name is "lbl" and the slot name, so A on the SideWinder, whose slot is A3,
            // must be "lblA3".
            EXPECT_EQ(std::string(spot.name), "lbl" + SlotNameOf(pad, spot.button));
            const Place& p = spot.place;
            // The last pixel of a spot is at x + width - 1. For x = 10 and width = 20 that is 29,
            // and 30 already lies outside.
            EXPECT_TRUE(padArea.Contains(p.x, p.y) &&
                        padArea.Contains(p.x + p.width - 1, p.y + p.height - 1))
                << spot.name;
        }
        const auto names = PadButtons(pad);
        EXPECT_EQ(buttons, std::multiset<std::string>(names.begin(), names.end()));
    }
}

class HotSpotRules : public ::testing::Test {
  protected:
    EditorState& editor() { return t.session.editor; }
    StatusBarState& status() { return t.session.editor.status; }
    test::TestSession t;
};

TEST_F(HotSpotRules, HoverWritesButtonPadAndKeysOfThePadShown) {
    t.session.profile.SetButton(Pad::Snes1, "A", "Ctrl");
    t.session.profile.SetButton(Pad::Snes2, "A", "K+L");
    // Puts the status bar into its plain text style first, so the check below proves that hovering
    // switches back to the panels.
    ShowHelpText(status(), "something");

    HoverHotSpot(t.session, Spot("lblA"));
    EXPECT_TRUE(status().panels);
    EXPECT_EQ(status().panelText,
              (std::array<std::string, 6>{"Button:", "A", "Pad:", "SNES 1", "Key(s):", "Ctrl"}));
    ClickSnesPad2(t.session);
    HoverHotSpot(t.session, Spot("lblA"));
    EXPECT_EQ(status().panelText[3], "SNES 2");
    EXPECT_EQ(status().panelText[5], "K+L");
    // The same spot edited "A" while pad 1 was shown would now edit "A2": the slot comes from the
    // pad shown, not from the spot's name.
    ClickHotSpot(t.session, Spot("lblA"));
    EXPECT_EQ(t.session.shared.EditSlot, "A2");
}

TEST_F(HotSpotRules, SideWinderSpotsAlwaysMeanTheSideWinder) {
    t.session.profile.SetButton(Pad::Side, "A", "none");
    ClickSideWinder(t.session);
    HoverHotSpot(t.session, Spot("lblA3"));
    EXPECT_EQ(status().panelText[1], "A");
    EXPECT_EQ(status().panelText[3], "SideWinder");
    EXPECT_EQ(status().panelText[5], "none");
    ClickHotSpot(t.session, Spot("lblM3"));
    EXPECT_EQ(t.session.shared.EditSlot, "M3");
}

TEST_F(HotSpotRules, OnlyTheShownSetIsUnderThePointer) {
    const Place& a = Spot("lblA").place;
    // One pixel inside lblA. The result is compared by address, so it must be the very entry of
    // the table.
    EXPECT_EQ(HotSpotAt(editor(), a.x + 1, a.y + 1), &Spot("lblA"));
    ClickSideWinder(t.session);
    // Under lblA but under no SideWinder hot spot.
    EXPECT_EQ(HotSpotAt(editor(), a.x + a.width - 2, a.y + a.height - 2), nullptr);
    const Place& up = Spot("lblUp3").place;
    EXPECT_EQ(HotSpotAt(editor(), up.x, up.y), &Spot("lblUp3"));
    // The left and top edges belong to a spot, but x + width is the first column outside it.
    EXPECT_EQ(HotSpotAt(editor(), up.x + up.width, up.y), nullptr);
}

TEST_F(HotSpotRules, AccessibleTextsNameTheButtonPadAndKeys) {
    t.session.profile.SetButton(Pad::Snes2, "Select", "Enter");
    ClickSnesPad2(t.session);
    EXPECT_EQ(HotSpotAccessibleName(editor(), Spot("lblSelect")), "Select button, SNES Pad 2");
    EXPECT_EQ(HotSpotAccessibleDescription(t.session, Spot("lblSelect")),
              "Set to Enter. Click to change it.");
    // Start was never given keys on pad 2, so it reads as an unset slot.
    EXPECT_EQ(HotSpotAccessibleDescription(t.session, Spot("lblStart")),
              "Not set. Click to set it.");
}

TEST(StatusBar, StylesSwitchAndFixedPanelsStay) {
    StatusBarState status;
    ShowPanels(status, "Up", "SNES 1", "");
    ShowHelpText(status, "help");
    EXPECT_FALSE(status.panels);
    EXPECT_EQ(status.text, "help");
    EXPECT_EQ(status.panelText[1], "Up");  // kept for the next switch
    ShowPanels(status, "B", "SideWinder", "x");
    EXPECT_EQ(status.panelText,
              (std::array<std::string, 6>{"Button:", "B", "Pad:", "SideWinder", "Key(s):", "x"}));
    ShowDefaultHelp(status);
    EXPECT_EQ(status.text,
              "Move your mouse over a button to see what it's set to.  Click a button to set it.");
}

TEST(QuickButtons, CaptionsMatchExactly) {
    // Captions are compared whole, with case and blanks, so "exit" and "Exit " find nothing.
    // Different captions may share a command, as "Quick Save" and "Save Settings" do. The spelling
    // "Set Diaganols" is part of the match, so changing it in one place would break the button.
    const std::pair<const char*, std::optional<Command>> cases[] = {
        {"About", Command::AboutModeless},
        {"Exit", Command::Exit},
        {"Load Settings", Command::Open},
        {"9X Mode", Command::ChangeMode},
        {"Dos Mode", Command::ChangeMode},
        {"New", Command::New},
        {"Options", Command::Options},
        {"Program Locations", Command::ProgramLocations},
        {"Quick Save", Command::QuickSave},
        {"Save Settings", Command::QuickSave},
        {"Quick Set", Command::QuickSet},
        {"Run Program", Command::RunDos},
        {"Open in SNESKey 9X", Command::Open9X},
        {"Set Diaganols", Command::Diagonals},
        {"Set Shifts", Command::ShiftsShownPad},
        {"Validate", Command::Validate},
        {"Mode", std::nullopt},
        {"Run", std::nullopt},
        {"exit", std::nullopt},
        {"Exit ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [caption, command] : cases) {
        EXPECT_EQ(QuickButtonCommand(caption), command) << caption;
        // Commands and hover tooltips must cover the same captions: a tooltip exists exactly when
        // a command does.
        EXPECT_EQ(QuickButtonHoverTooltip(caption) != nullptr, command.has_value()) << caption;
    }
    EXPECT_STREQ(QuickButtonHoverTooltip("Set Diaganols"), "Setup the Diaganols(IE. Up&Left)");
}

TEST(QuickButtons, HoverSetsTheTooltipOfTheCaptionAndShowsIt) {
    test::TestSession t;
    EditorState& editor = t.session.editor;
    editor.quickButtons[1].caption = "9X Mode";
    editor.quickButtons[2].caption = "Mode";
    t.settings.values[setting::Mode.key] = "Dos";
    ModeLoad(t.session);  // to 9X: "9X Mode" becomes "Dos Mode"
    // ModeLoad gives a "Dos Mode" button a tooltip that begins with "Change to". Hovering replaces
    // it with the hover table's text and copies that to the status bar.
    HoverQuickButton(editor, 1);
    EXPECT_EQ(editor.quickButtons[1].tooltip, "Switch to SNESKey(SNESKey for DOS mode)");
    EXPECT_EQ(editor.status.text, "Switch to SNESKey(SNESKey for DOS mode)");
    EXPECT_FALSE(editor.status.panels);
    // QuickButtonHoverTooltip has nothing for the caption "Mode", yet this button's tooltip and
    // the status text must still agree.
    HoverQuickButton(editor, 2);
    EXPECT_EQ(editor.quickButtons[2].tooltip,
              "Click here to setup the shift buttons for this controller.");
    EXPECT_EQ(editor.status.text, "Click here to setup the shift buttons for this controller.");
}

TEST(QuickButtons, SetShiftsFollowsThePadShown) {
    test::TestSession t;
    // Pad 1 is shown in a new session, before any selector is clicked.
    EXPECT_EQ(t.session.editor.pads.ShownPad(), Pad::Snes1);
    ClickSnesPad2(t.session);
    EXPECT_EQ(t.session.editor.pads.ShownPad(), Pad::Snes2);
    ClickSideWinder(t.session);
    EXPECT_EQ(t.session.editor.pads.ShownPad(), Pad::Side);
}

// The commands that open a window ask the user interface for it.
TEST(Commands, DialogCommandsOpenTheirWindow) {
    const std::pair<Command, const char*> cases[] = {
        {Command::QuickSet, "ShowQuickSetDialog"},   {Command::Diagonals, "ShowDiagonalsDialog"},
        {Command::SelectKey, "ShowSelectKeyDialog"}, {Command::ShiftsPad1, "ShowShiftsDialog 0"},
        {Command::AboutModal, "ShowAboutBox modal"}, {Command::AboutModeless, "ShowAboutBox"},
    };
    for (const auto& [command, call] : cases) {
        // A new session for each command keeps the recorded calls apart. Comparing the whole list
        // also rules out a second window.
        test::TestSession t;
        RunCommand(t.session, command);
        EXPECT_EQ(t.ui.calls, std::vector<std::string>{call}) << call;
    }
    test::TestSession t;
    ClickSideWinder(t.session);
    RunCommand(t.session, Command::ShiftsShownPad);
    // The number is the pad's: 0 for pad 1 above, 2 for the SideWinder shown here.
    EXPECT_EQ(t.ui.calls, std::vector<std::string>{"ShowShiftsDialog 2"});
}

TEST(Toolbar, SixteenPositionsWithFiveSeparators) {
    const auto positions = ToolbarPositions();
    ASSERT_EQ(positions.size(), 16u);
    std::vector<int> separators;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        EXPECT_EQ(positions[i].number, static_cast<int>(i) + 1);
        if (positions[i].separator()) separators.push_back(positions[i].number);
    }
    // Positions are numbered from 1 but indexed from 0, so positions[5] is number 6, the button
    // right after separator 5. Sixteen positions less five separators leave eleven buttons.
    EXPECT_EQ(separators, (std::vector<int>{5, 7, 9, 11, 14}));
    EXPECT_EQ(positions[5].command, Command::Run);
    EXPECT_EQ(positions[14].command, Command::AboutModal);
    EXPECT_EQ(positions[15].command, Command::Exit);
}

TEST(Toolbar, HoverTextByPosition) {
    // Buttons 23 wide, separators 6 wide, side by side from x = 0.
    std::vector<Extent> extents;
    // Each extent starts where the previous one ends: button 1 covers 0 to 23, button 2 starts at
    // 23, and separator 5 starts at 4 * 23 = 92. The whole bar is 11 * 23 + 5 * 6 = 283 wide.
    int left = 0;
    for (const auto& position : ToolbarPositions()) {
        const int width = position.separator() ? 6 : 23;
        extents.push_back({left, width});
        left += width;
    }
    EXPECT_EQ(ToolbarHoverText(extents, 0), "Click on this to make a new profile.");
    // A shared edge belongs to the earlier position.
    EXPECT_EQ(ToolbarHoverText(extents, 23), "Click on this to make a new profile.");
    EXPECT_EQ(ToolbarHoverText(extents, 24), "Click this to open a profile.");
    const int separator5 = extents[4].left + 3;
    EXPECT_EQ(ToolbarHoverText(extents, separator5), kDefaultHelpText);
    EXPECT_EQ(ToolbarHoverText(extents, extents[5].left + 10),
              "Click this to Run current profile.");
    EXPECT_EQ(ToolbarHoverText(extents, extents[15].left + 10), "Click This to Exit Zandrel.");
    // Here left is the full width, 283, so the point 288 lies past the last button and gets the
    // default text.
    EXPECT_EQ(ToolbarHoverText(extents, left + 5), kDefaultHelpText);
}

TEST(MenuBar, MenusAndItemsInOrder) {
    std::vector<std::string> items;
    for (const MenuEntry& entry : EditorMenus()) {
        // The menus come as one flat list in which an entry with a menuName opens a new menu. Its
        // heading is written in brackets before the entry itself, so "&New" yields "[&File]" and
        // then "&New".
        if (entry.menuName) items.push_back(std::string("[") + entry.menuCaption + "]");
        items.push_back(entry.caption);
    }
    EXPECT_EQ(items, (std::vector<std::string>{"[&File]",
                                               "&New",
                                               "-",
                                               "&Open",
                                               "&Save",
                                               "S&ave As",
                                               "Create &Launcher\u2026",
                                               "-",
                                               "&Exit",
                                               "[&Edit]",
                                               "&Quick Set",
                                               "&Set Diaganols",
                                               "S&et Shifts",
                                               "&Validate",
                                               "[&Settings]",
                                               "&Program Locations",
                                               "&Options",
                                               "Pad Set&up",
                                               "[&Actions]",
                                               "&Change Mode",
                                               "&Run/Open in 9X",
                                               "[&Help]",
                                               "&About"}));
}

}  // namespace
}  // namespace zandrel

/*
 * Moves the pointer over the editor window and checks what the status bar shows. The bar has two
 * forms: six panels naming button, pad and keys for a hot spot, and a single text for hints and
 * help. It keeps its content when the pointer enters a control without help, so many tests first
 * bring it into the other form, lest a leftover pass for a result. FrameFixture supplies the
 * frame, the session and the helpers for hovering and reading the bar.
 */
#include <QApplication>
#include <QTimer>
#include <QToolBar>

#include "editorlogic/HotSpots.h"
#include "widget/FrameFixture.h"

namespace zandrel::test {
namespace {

using EditorHoverTest = FrameFixture;

QPoint Centre(const Place& place) {
    return {place.x + place.width / 2, place.y + place.height / 2};
}

// Every slot gets a text of its own, so a panel tells which slot it read.
void FillSlots(Profile& profile) {
    for (Pad pad : kPads)
        for (auto button : PadButtons(pad))
            profile.SetButton(pad, button, "key-" + SlotNameOf(pad, button));
}

TEST_F(EditorHoverTest, EveryHotSpotOfEveryPadWritesItsPanels) {
    Start();
    FillSlots(t.session.profile);
    // The selector names run against the pads: cmdSNES2 chooses pad 1 and cmdSNES1 pad 2.
    struct Case {
        const char* selector;
        Pad pad;
        const char* padName;
    };
    for (const Case& c :
         {Case{"cmdSNES2", Pad::Snes1, "SNES 1"}, Case{"cmdSNES1", Pad::Snes2, "SNES 2"},
          Case{"cmdSW", Pad::Side, "SideWinder"}}) {
        Click(Find(c.selector));
        for (const HotSpot& spot : c.pad == Pad::Side ? SideHotSpots() : SnesHotSpots()) {
            Hover({2, 2});  // the background: single text again
            ASSERT_EQ(SingleText(), kHint);
            Hover(Centre(spot.place));
            ASSERT_TRUE(PanelsShown()) << spot.name;
            EXPECT_EQ(Panel(1), "Button:");
            EXPECT_EQ(Panel(2), spot.button) << spot.name;
            EXPECT_EQ(Panel(3), "Pad:");
            EXPECT_EQ(Panel(4), c.padName) << spot.name;
            EXPECT_EQ(Panel(5), "Key(s):");
            EXPECT_EQ(Panel(6).toStdString(), "key-" + SlotNameOf(c.pad, spot.button)) << spot.name;
        }
    }
}

TEST_F(EditorHoverTest, SideWinderLeavesHiddenSnesSpotsToTheGeneralHint) {
    Start();
    Click(Find("cmdSW"));
    // The point is (452, 212). The hidden SNES hot spot there must not answer, so panels are
    // raised first and have to give way to the hint.
    const QPoint underSnesA(416 + 36, 181 + 31);  // lblA, under no SideWinder hot spot
    Hover(Centre(SideHotSpots()[0].place));
    ASSERT_TRUE(PanelsShown());
    Hover(underSnesA);
    EXPECT_EQ(SingleText(), kHint);
}

TEST_F(EditorHoverTest, EmptyAndNoneSlotsShowAsStored) {
    Start();
    // The slots are altered after Start and the test asks for no redraw, so the panels have to
    // show the profile as it is at the time of the hover. An empty text and the word none stay
    // distinct here.
    t.session.profile.SetButton(Pad::Snes1, "X", "");
    t.session.profile.SetButton(Pad::Snes1, "Y", "none");
    Hover(Centre(SnesHotSpots()[7].place));  // lblX
    EXPECT_EQ(Panel(2), "X");
    EXPECT_EQ(Panel(6), "");
    Hover(Centre(SnesHotSpots()[6].place));  // lblY
    EXPECT_EQ(Panel(6), "none");
}

TEST_F(EditorHoverTest, ClickingAHotSpotOpensSelectKeyOnItsSlot) {
    Start();
    // The click opens Select Key modally: note its caption and close it.
    QString opened;
    // Has to be called before each click, because the click returns only once the dialog is
    // closed. With no modal window up, opened stays empty and the check after the click fails.
    const auto closeSelectKey = [&opened] {
        QTimer::singleShot(0, [&opened] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) return;
            opened = dialog->objectName();
            dialog->close();
        });
    };
    Click(Find("cmdSNES1"));
    closeSelectKey();
    Click(Find("lblA"));
    EXPECT_EQ(t.session.shared.EditSlot, "A2");
    EXPECT_EQ(opened, "frmSelectKey");
    Click(Find("cmdSW"));
    // Emptied so that the name noted for lblA cannot satisfy the second check.
    opened.clear();
    closeSelectKey();
    Click(Find("lblZ3"));
    EXPECT_EQ(t.session.shared.EditSlot, "Z3");
    EXPECT_EQ(opened, "frmSelectKey");
}

TEST_F(EditorHoverTest, HelpTextsFollowTheCurrentTooltip) {
    Start();
    Hover(Centre(SnesHotSpots()[0].place));
    ASSERT_TRUE(PanelsShown());
    HoverCentre(Find("lblXtra"));
    EXPECT_EQ(SingleText(), "Any extra commands to pass to the program?");
    Find("lblXtra")->setToolTip("Something else");
    // The pointer leaves and comes back, so that the control is entered anew with its new tooltip.
    Hover({2, 2});
    HoverCentre(Find("lblXtra"));
    EXPECT_EQ(SingleText(), "Something else");

    for (const char* name :
         {"chkPad1", "lblPad1", "cmdSW", "cmdSNES1", "cmdOpen", "cmdSave", "lblBrouse", "lblProggy",
          "lblQuickProfile", "txtProgName", "cmdSelectProg", "txtXtra"}) {
        Hover({2, 2});
        HoverCentre(Find(name));
        EXPECT_EQ(SingleText(), Find(name)->toolTip()) << name;
    }
}

TEST_F(EditorHoverTest, ControlsWithoutHelpLeaveTheBarAlone) {
    Start();
    // Raises the panels for Left, which have to survive the moves below.
    Hover(Centre(SnesHotSpots()[2].place));  // lblLeft
    for (const char* name : {"cmdRun", "cmdQuick", "cmdDiags", "chkBat", "lblBat", "lblSecret"}) {
        HoverCentre(Find(name));
        EXPECT_TRUE(PanelsShown()) << name;
        EXPECT_EQ(Panel(2), "Left") << name;
    }
}

TEST_F(EditorHoverTest, DisabledSelectorShowsTheGeneralHint) {
    Start();
    // An enabled selector shows its own tooltip first, so the hint afterwards is a real change.
    // cmdSNES is disabled because its kind is the one selected.
    HoverCentre(Find("cmdSW"));
    ASSERT_EQ(SingleText(), "Click here to select SideWinder Mode");
    ASSERT_FALSE(Find("cmdSNES")->isEnabled());
    HoverCentre(Find("cmdSNES"));
    EXPECT_EQ(SingleText(), kHint);
}

TEST_F(EditorHoverTest, QuickButtonTooltipFollowsItsCaptionAfterAModeSwitch) {
    Start();
    QWidget* mode = Find("cmdQB1");
    // Hovering replaces the tooltip by one that fits the caption: "Switch to ..." differs from the
    // "Change to ..." the button carries after start-up or a click. That is why the pointer leaves
    // and returns after the click below.
    HoverCentre(mode);
    EXPECT_EQ(SingleText(), "Switch to SNESKey9X(SNESKey for Windows mode)");
    Click(mode);
    Hover({2, 2});
    HoverCentre(mode);
    EXPECT_EQ(mode->toolTip(), "Switch to SNESKey(SNESKey for DOS mode)");
    EXPECT_EQ(SingleText(), "Switch to SNESKey(SNESKey for DOS mode)");
}

TEST_F(EditorHoverTest, ProfileListFocusShowsItsTooltip) {
    Start();
    Hover(Centre(SnesHotSpots()[0].place));
    Find("cmbConfig")->setFocus(Qt::TabFocusReason);
    // The focus change may reach the window only through the event loop, so the text is waited
    // for.
    QTRY_COMPARE(SingleText(), QStringLiteral("Quick way of selecting profile"));
}

TEST_F(EditorHoverTest, ToolbarShowsTooltipsByPositionAndTheHintElsewhere) {
    Start();
    auto* toolbar = Find<QToolBar>("tbToolBar");
    for (int number = 1; number <= 16; ++number) {
        QAction* action = frame.ToolbarAction(number);
        QWidget* widget = toolbar->widgetForAction(action);
        ASSERT_TRUE(widget) << number;
        Hover(Centre(SnesHotSpots()[0].place));  // panels in between
        // geometry() is relative to the toolbar, the same base that Hover is given here.
        Hover(widget->geometry().center(), toolbar);
        const QString expected = action->isSeparator() ? kHint : action->toolTip();
        EXPECT_EQ(SingleText(), expected) << number;
    }
    EXPECT_EQ(frame.ToolbarAction(6)->toolTip(), "Click this to Run current profile.");
    // Past the last button.
    Hover(Centre(SnesHotSpots()[0].place));
    Hover({toolbar->width() - 3, toolbar->height() / 2}, toolbar);
    EXPECT_EQ(SingleText(), kHint);
}

TEST_F(EditorHoverTest, FrameBackgroundShowsTheHint) {
    Start();
    Hover(Centre(SnesHotSpots()[0].place));
    ASSERT_TRUE(PanelsShown());
    QWidget* background = frame.centralWidget();
    // Makes sure that x = 2 lies beside the editor and not on it.
    ASSERT_GT(editor()->x(), 4);
    Hover({2, background->height() - 3}, background);
    EXPECT_EQ(SingleText(), kHint);
}

}  // namespace
}  // namespace zandrel::test

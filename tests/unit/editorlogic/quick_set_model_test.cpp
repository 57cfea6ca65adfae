/*
 * Drives the quick set dialog's model as a window would, with key presses, focus moves and clicks,
 * and checks the fields, the focus and the profile. Open loads the profile; a captured key goes
 * into the focused field, a field goes into the model's copy of its pad when it is left, and Okay
 * writes the copies to the session's profile and the tick to the TabMode setting. A pad that has
 * been shown has its "none" slots turned into empty text, which Okay then stores, while a pad
 * never shown keeps "none". Dropping the model without Okay changes nothing outside it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "doubles/TestSession.h"
#include "editorlogic/PadClicks.h"
#include "editorlogic/QuickSetModel.h"

namespace zandrel {
namespace {

constexpr int kShift = 16, kTab = 9, kEnter = 13;

// A session whose every button slot holds "none", as New leaves it.
struct QuickSetTest : ::testing::Test {
    // Runs after the model member is built, which works because the model reads the profile in
    // Open and not before.
    QuickSetTest() {
        for (Pad pad : kPads) session.profile.FillNone(pad);
        // Filling the slots must not count as an edit, so the flag is lowered before the test
        // begins.
        session.profile.changed = false;
    }

    // Opens the dialog on the pad the editor shows.
    QuickSetModel& Open() {
        model.Open();
        return model;
    }

    // A key goes down and up where the focus is at each moment, as the
    // window system delivers it.
    void KeyDown(int code) {
        // Okay is tested first so that its focus value never reaches FieldKeyDown as a row number.
        // A negative focus is no row, and the key is dropped.
        if (model.focus() == kFocusOkay)
            model.OkayKeyDown(code);
        else if (model.focus() >= 0)
            model.FieldKeyDown(model.focus(), code);
    }
    void KeyUp(int code, int mask = 0) {
        // The focus is read again here because the press may have moved it. Okay acts on the press
        // alone, so a release there goes nowhere.
        if (model.focus() >= 0 && model.focus() < kQuickSetRows)
            model.FieldKeyUp(model.focus(), code, mask);
    }
    // The mask tells the field which modifier keys are still held when the key is released.
    void Press(int code, int mask = 0) {
        KeyDown(code);
        KeyUp(code, mask);
    }
    void Type(const std::string& letters) {
        // The code of a letter key is that of its capital: 'b' gives 98 - 97 + 65 = 66, which is
        // 'B'. Only a to z may be passed.
        for (char c : letters) Press(c - 'a' + 'A');
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const EditText& field : model.fields()) texts.push_back(field.text);
        return texts;
    }

    // The order of these three matters: the session lives inside test and the model is built on
    // the session, and members are initialised in the order they are declared.
    test::TestSession test;
    Session& session = test.session;
    QuickSetModel model{session};
};

// Rows:                         Up   Down Left Rght Sel  Strt M    X    Y    Z    A    B    C    L
// R
const std::vector<std::string> kSnesFilled = {"a", "b", "c", "d", "e", "f", "", "g",
                                              "h", "",  "i", "j", "",  "k", "l"};
// The focus skips disabled rows. The SNES page leaves M, Z and C empty, so twelve letters reach R;
// the SideWinder page leaves only Select empty, so it takes fourteen.
const std::vector<std::string> kSideFilled = {"a", "b", "c", "d", "",  "e", "f", "g",
                                              "h", "i", "j", "k", "l", "m", "n"};

TEST_F(QuickSetTest, TwelveKeysFillTheSnesPageThenTabOnOkayShowsTheNextPad) {
    Open();
    model.SetFocus(kRowUp);
    // A letter is captured at its release, which also moves the focus to the next enabled row.
    // After R the focus lands on Okay.
    Type("abcdefghijkl");
    EXPECT_EQ(Texts(), kSnesFilled);
    EXPECT_EQ(model.focus(), kFocusOkay);

    // The press moves the focus to Up, so the release is delivered to that field. It must not be
    // captured there, which the check for all-empty texts covers.
    Press(kTab);  // on the Okay button
    EXPECT_EQ(model.focus(), kRowUp);
    EXPECT_FALSE(model.pads().cmdSNES1Enabled());  // pad 2 shown
    EXPECT_EQ(Texts(), std::vector<std::string>(kQuickSetRows, ""));

    model.Okay();
    const std::vector<std::pair<const char*, const char*>> pad1 = {
        {"Up", "a"}, {"Down", "b"}, {"Left", "c"}, {"Right", "d"}, {"Select", "e"}, {"Start", "f"},
        {"X", "g"},  {"Y", "h"},    {"A", "i"},    {"B", "j"},     {"L", "k"},      {"R", "l"}};
    for (const auto& [button, text] : pad1)
        EXPECT_EQ(session.profile.Button(Pad::Snes1, button), text) << button;
    // Pad 2 was only looked at: its "none" slots come back empty.
    EXPECT_EQ(session.profile.Button(Pad::Snes2, "A"), "");
    EXPECT_EQ(session.profile.Button(Pad::Side, "A"), "none");
    EXPECT_TRUE(session.profile.changed);
}

TEST_F(QuickSetTest, FourteenKeysFillTheSideWinderPage) {
    ClickSideWinder(session);
    Open();
    EXPECT_FALSE(model.RowEnabled(kRowSelect));
    for (int row : {kRowM, kRowZ, kRowC}) EXPECT_TRUE(model.RowEnabled(row));
    model.SetFocus(kRowUp);
    Type("abcdefghijklmn");
    EXPECT_EQ(Texts(), kSideFilled);
    EXPECT_EQ(model.focus(), kFocusOkay);
    model.Okay();
    EXPECT_EQ(session.profile.Button(Pad::Side, "M"), "f");
    EXPECT_EQ(session.profile.Button(Pad::Side, "Z"), "i");
    EXPECT_EQ(session.profile.Button(Pad::Side, "C"), "l");
    EXPECT_EQ(session.profile.Button(Pad::Side, "R"), "n");
    EXPECT_EQ(session.profile.Button(Pad::Snes1, "A"), "none");  // pad 1 never shown
}

TEST_F(QuickSetTest, ShiftWithAKeyAndShiftAlone) {
    Open();
    model.SetFocus(kRowUp);
    // Capturing the A moves the focus on while shift is still held, so Down receives the release
    // of a key whose press went to Up.
    KeyDown(kShift);
    KeyDown('A');
    // Mask 1 means shift is held, which makes the captured name "A" instead of "a".
    KeyUp('A', 1);
    KeyUp(kShift);  // arrives in Down and captures nothing
    EXPECT_EQ(model.fields()[kRowUp].text, "A");
    EXPECT_EQ(model.fields()[kRowDown].text, "");
    EXPECT_EQ(model.focus(), kRowDown);
    EXPECT_EQ(model.Copy(Pad::Snes1, "Up"), "A");  // the field was stored as it was left

    // Pressed and released in one field with no key in between, shift counts as a key itself.
    Press(kShift);
    EXPECT_EQ(model.fields()[kRowDown].text, "lshift");
    EXPECT_EQ(model.focus(), kRowLeft);
}

TEST_F(QuickSetTest, TabWithAndWithoutTabMode) {
    Open();
    model.SetFocus(kRowUp);
    // Tab is captured at the press, not at the release as letters are, so the focus has already
    // moved when the key comes up.
    Press(kTab);  // the release reaches Down and is not captured there
    EXPECT_EQ(model.fields()[kRowUp].text, "tab");
    EXPECT_EQ(model.fields()[kRowDown].text, "");
    EXPECT_EQ(model.focus(), kRowDown);

    model.ClickTabMode(true);
    EXPECT_EQ(model.focus(), kRowUp);  // the box sends the focus to Up
    model.SetFocus(kRowDown);
    // With tab mode on, Tab only moves the focus: Down stays empty and Left is next.
    Press(kTab);
    EXPECT_EQ(model.fields()[kRowDown].text, "");
    EXPECT_EQ(model.focus(), kRowLeft);
}

TEST_F(QuickSetTest, TabModeCollectsKeysUntilTab) {
    test.settings.values["TabMode"] = "True";
    Open();
    EXPECT_TRUE(model.tabMode());
    EXPECT_EQ(model.focus(), kFocusElsewhere);  // loading the box moves no focus
    model.SetFocus(kRowUp);
    // In tab mode a capture leaves the focus where it is, and each further name is joined to the
    // field's text with a comma.
    Type("abc");
    EXPECT_EQ(model.focus(), kRowUp);
    Press(kTab);
    EXPECT_EQ(model.fields()[kRowUp].text, "a,b,c");
    EXPECT_EQ(model.Copy(Pad::Snes1, "Up"), "a,b,c");
    EXPECT_EQ(model.focus(), kRowDown);
}

// A letter's name goes behind the name the caret touches, except at caret 0, where it goes first.
// Caret 2 in "a,b,c" stands right before b, so X gives "a,b,x,c", but Tab is put in front of b and
// gives "a,tab,b,c".
TEST_F(QuickSetTest, WhereACapturedNameAndTabGo) {
    struct Case {
        const char* text;
        int caret;
        int code;
        const char* after;
    } cases[] = {
        {"a,b", 0, 'X', "x,a,b"},  // caret at the start: the new name goes first
        {"a,b", 1, 'X', "a,x,b"},  // just after a
        {"a,b", 3, 'X', "a,b,x"},  // at the end
        {"a,b,c", 2, kTab, "a,tab,b,c"}, {"a,b,c", 2, 'X', "a,b,x,c"},
    };
    for (const auto& c : cases) {
        session.profile.SetButton(Pad::Snes1, "Up", c.text);
        // Each case needs its own model, because Open is what loads the text and puts the caret
        // back at 0.
        QuickSetModel fresh(session);
        fresh.Open();
        EXPECT_EQ(fresh.fields()[kRowUp].caret, 0);  // a filled field starts at the start
        fresh.SetCaret(kRowUp, c.caret);
        fresh.FieldKeyDown(kRowUp, c.code);
        fresh.FieldKeyUp(kRowUp, c.code, 0);
        EXPECT_EQ(fresh.fields()[kRowUp].text, c.after) << c.text << " caret " << c.caret;
    }
}

TEST_F(QuickSetTest, NoneShowsEmptyAndNoneInCapitalsGoesOnTheFirstKey) {
    // Only the lower-case "none" is emptied on loading; other spellings are shown as ordinary
    // text.
    session.profile.SetButton(Pad::Snes1, "Down", "NONE");
    session.profile.SetButton(Pad::Snes1, "Left", "None");
    Open();
    EXPECT_EQ(model.fields()[kRowUp].text, "");
    EXPECT_EQ(model.fields()[kRowDown].text, "NONE");
    EXPECT_EQ(model.fields()[kRowLeft].text, "None");
    model.SetFocus(kRowDown);
    // The press removes the leftover word and the release writes the new name, so the field does
    // not end up as a list with "NONE" in it.
    KeyDown(kEnter);
    EXPECT_EQ(model.fields()[kRowDown].text, "");
    KeyUp(kEnter);
    EXPECT_EQ(model.fields()[kRowDown].text, "enter");
}

TEST_F(QuickSetTest, OkayAfterOnlyLookingOpenedOnPad2) {
    Profile& profile = session.profile;
    profile.SetButton(Pad::Snes1, "A", "q,w");
    profile.SetButton(Pad::Snes1, "B", "NONE");
    profile.SetButton(Pad::Snes2, "A", "e");
    profile.SetButton(Pad::Side, "M", "r");
    ClickSnesPad2(session);
    profile.changed = false;
    Open();
    EXPECT_FALSE(model.pads().cmdSNES1Enabled());
    EXPECT_EQ(model.fields()[kRowA].text, "e");
    model.Okay();

    for (Pad pad : {Pad::Snes1, Pad::Snes2})
        for (const char* button : {"Up", "X", "Select", "R"})
            EXPECT_EQ(profile.Button(pad, button), "") << button;  // pad 1 shown on the way
    EXPECT_EQ(profile.Button(Pad::Snes1, "A"), "q,w");
    // The capital spelling is not emptied by being shown, so it goes back as it came.
    EXPECT_EQ(profile.Button(Pad::Snes1, "B"), "NONE");
    EXPECT_EQ(profile.Button(Pad::Snes2, "A"), "e");
    EXPECT_EQ(profile.Button(Pad::Side, "Up"), "none");
    EXPECT_EQ(profile.Button(Pad::Side, "M"), "r");
    // Okay stores the tick even if the box was not touched, and the unticked state is written in
    // lower case.
    EXPECT_EQ(test.settings.values["TabMode"], "false");
}

TEST_F(QuickSetTest, OkayWithNothingToChangeLeavesTheProfileUnchanged) {
    // Okay would replace "none" in the pads shown with empty text, so every slot needs a real key
    // for there to be nothing to change.
    for (Pad pad : kPads)
        for (std::string_view button : PadButtons(pad)) session.profile.SetButton(pad, button, "k");
    session.profile.changed = false;
    Open();
    model.Okay();
    EXPECT_FALSE(session.profile.changed);
}

TEST_F(QuickSetTest, CancelWritesNothing) {
    Open();
    model.SetFocus(kRowUp);
    Type("abc");
    // The tick also stays in the model until Okay, which is why no settings write is expected
    // below.
    model.ClickTabMode(true);
    model.ClickClearAll();
    // Cancel simply drops the model.
    EXPECT_EQ(session.profile.Button(Pad::Snes1, "Up"), "none");
    EXPECT_FALSE(session.profile.changed);
    EXPECT_TRUE(test.settings.writes.empty());
}

TEST_F(QuickSetTest, ClearAllEmptiesOnlyThePadShown) {
    for (Pad pad : kPads)
        for (std::string_view button : PadButtons(pad)) session.profile.SetButton(pad, button, "k");
    ClickSnesPad2(session);
    Open();
    model.ClickClearAll();
    EXPECT_EQ(Texts(), std::vector<std::string>(kQuickSetRows, ""));
    model.Okay();
    for (std::string_view button : PadButtons(Pad::Snes2))
        EXPECT_EQ(session.profile.Button(Pad::Snes2, button), "") << button;
    for (Pad pad : {Pad::Snes1, Pad::Side})
        for (std::string_view button : PadButtons(pad))
            EXPECT_EQ(session.profile.Button(pad, button), "k") << button;
}

TEST_F(QuickSetTest, ClearEmptiesOneFieldAndFocusesIt) {
    session.profile.SetButton(Pad::Snes1, "Y", "y");
    Open();
    // The focus starts on Okay so that the move to Y can only come from the click.
    model.SetFocus(kFocusOkay);
    model.ClickClear(kRowY);
    EXPECT_EQ(model.fields()[kRowY].text, "");
    EXPECT_EQ(model.focus(), kRowY);
    model.Okay();
    EXPECT_EQ(session.profile.Button(Pad::Snes1, "Y"), "");
}

TEST_F(QuickSetTest, TabModeIsReadAsTrueOnlyAndStoredByOkay) {
    struct Case {
        const char* stored;  // nullptr: missing
        bool ticked;
    } cases[] = {
        {"True", true}, {"False", false}, {"false", false}, {"true", false}, {nullptr, false}};
    for (const auto& c : cases) {
        // Okay in the previous round stored a value, so without this the nullptr case would not
        // find the setting missing.
        test.settings.values.erase("TabMode");
        if (c.stored) test.settings.values["TabMode"] = c.stored;
        QuickSetModel fresh(session);
        fresh.Open();
        EXPECT_EQ(fresh.tabMode(), c.ticked) << (c.stored ? c.stored : "missing");
        // The tick is turned round before Okay, so a case that begins ticked stores "false" and
        // the others store "True".
        fresh.ClickTabMode(!c.ticked);
        fresh.Okay();
        EXPECT_EQ(test.settings.values["TabMode"], c.ticked ? "false" : "True");
    }
}

TEST_F(QuickSetTest, OkayTabCyclesThePagesAndRowsFollow) {
    Open();
    // The buttons read in two ways. The SNES and SideWinder buttons are disabled while their own
    // page shows, but a disabled cmdSNES2 goes with pad 1 on show and a disabled cmdSNES1 with pad
    // 2.
    EXPECT_FALSE(model.pads().cmdSNESEnabled());
    EXPECT_FALSE(model.pads().cmdSNES2Enabled());
    struct Step {
        bool side;
        bool pad2;
    } cycle[] = {{false, true}, {true, false}, {false, false}, {false, true}};
    // From pad 1 the steps are pad 2, SideWinder, pad 1 and pad 2 again; the last repeats the
    // first to show that the cycle closes.
    for (const auto& step : cycle) {
        model.SetFocus(kFocusOkay);
        EXPECT_TRUE(model.OkayKeyDown(kTab));
        EXPECT_EQ(model.focus(), kRowUp);
        EXPECT_EQ(!model.pads().cmdSWEnabled(), step.side);
        EXPECT_EQ(model.pads().cmdSNESEnabled(), step.side);
        EXPECT_EQ(model.pads().snesPadButtonsVisible(), !step.side);
        // The two pad buttons are hidden on the SideWinder page, so their state is checked on SNES
        // pages only.
        if (!step.side) {
            EXPECT_EQ(!model.pads().cmdSNES1Enabled(), step.pad2);
        }
        EXPECT_EQ(model.RowEnabled(kRowSelect), !step.side);
        for (int row : {kRowM, kRowZ, kRowC}) EXPECT_EQ(model.RowEnabled(row), step.side);
    }
    EXPECT_FALSE(model.OkayKeyDown(kEnter));  // other keys are the button's own
}

TEST_F(QuickSetTest, PagesKeepTheirEditsWhenSwitching) {
    Open();
    model.SetFocus(kRowUp);
    Type("a");
    model.ClickSideWinder();
    model.SetFocus(kRowM);
    Type("m");
    model.ClickSnesKind();  // back to pad 1, the SNES pad shown last
    EXPECT_FALSE(model.pads().cmdSNES2Enabled());
    EXPECT_EQ(model.fields()[kRowUp].text, "a");
    // M is disabled on SNES pages and must come up empty, not keep the "m" typed on the SideWinder
    // page.
    EXPECT_EQ(model.fields()[kRowM].text, "");
    model.ClickSnesPad2();
    model.ClickSideWinder();
    model.ClickSnesKind();  // back to pad 2 this time
    EXPECT_FALSE(model.pads().cmdSNES1Enabled());
    // Pad 2 is on show here, so both checks read stored copies and not the visible fields.
    EXPECT_EQ(model.Copy(Pad::Side, "M"), "m");
    EXPECT_EQ(model.Copy(Pad::Snes1, "Up"), "a");
}

}  // namespace
}  // namespace zandrel

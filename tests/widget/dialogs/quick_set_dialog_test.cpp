/*
 * Drives the QuickSet dialog with key events and mouse clicks and checks the fields, the focus and
 * what reaches the profile and the settings. A test prepares the profile, calls Open, sends keys
 * to the focused widget and, where it matters, ends with Okay or Cancel. Without Tab mode a letter
 * is taken on its release, and the focus then moves to the next enabled field, finally to Okay.
 * With Tab mode the names collect in one field until Tab moves on. Later events depend on where
 * earlier ones left the focus, so their order matters.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "dialogs/EditDialogs.h"
#include "dialogs/PictureButton.h"
#include "dialogs/QuickSetDialog.h"
#include "doubles/TestSession.h"
#include "editorlogic/PadClicks.h"

namespace zandrel {
namespace {

// The real dialog, shown and active, driven with simulated keys that go to
// the widget that has the focus at each moment.
struct QuickSetDialogTest : ::testing::Test {
    QuickSetDialogTest() {
        for (Pad pad : kPads) session.profile.FillNone(pad);
        // Reset after the filling, so that a set flag later can only come from what the test does.
        session.profile.changed = false;
    }

    // Call it after the profile and the editor's pad are prepared, since the dialog opens with
    // them. The wait matters because there is no focus widget, and so no target for keys, until
    // the window is active.
    QuickSetDialog& Open() {
        dialog = std::make_unique<QuickSetDialog>(session, nullptr);
        dialog->show();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return *dialog;
    }

    template <typename T = QWidget>
    T* Child(const char* name) {
        auto* child = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QString Text(const char* field) { return Child<QLineEdit>(field)->text(); }
    QWidget* Focus() { return QApplication::focusWidget(); }
    QString FocusName() { return Focus() ? Focus()->objectName() : QString(); }

    // One event each, as the window system sends it (QTest::keyPress would
    // add presses and releases of the modifiers).
    void Send(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers,
              bool autoRepeat = false) {
        // Ends only this function, not the test, when nothing has the focus.
        ASSERT_NE(Focus(), nullptr);
        QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(Focus(), &event);
    }
    void KeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Send(QEvent::KeyPress, key, modifiers);
    }
    void KeyUp(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Send(QEvent::KeyRelease, key, modifiers);
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The focus is looked up again for the release, so the two events can reach different
        // widgets when the press moves the focus.
        KeyDown(key, modifiers);
        KeyUp(key, modifiers);
    }
    // Takes only the letters a to z: 'c' is 2 past 'a', which gives Key_A + 2, that is Key_C. No
    // Shift is sent, so the names come out small.
    void Type(const char* letters) {
        for (const char* c = letters; *c; ++c) Press(static_cast<Qt::Key>(Qt::Key_A + (*c - 'a')));
    }
    void Click(const char* button) { QTest::mouseClick(Child(button), Qt::LeftButton); }

    // `session` refers into `test`, so `test` must come first. `dialog` comes last and is
    // therefore destroyed first, while the session it works on still exists.
    test::TestSession test;
    Session& session = test.session;
    std::unique_ptr<QuickSetDialog> dialog;
};

// In the order of the rows on screen. The index is also the number in the clear buttons' names: 10
// is txtA and 14 is txtR.
const char* const kFields[] = {"txtUp",    "txtDown", "txtLeft", "txtRight", "txtSelect",
                               "txtStart", "txtM",    "txtX",    "txtY",     "txtZ",
                               "txtA",     "txtB",    "txtC",    "txtL",     "txtR"};

QStringList Texts(QuickSetDialogTest& t) {
    QStringList texts;
    for (const char* field : kFields) texts << t.Text(field);
    return texts;
}

TEST_F(QuickSetDialogTest, WindowPlacesAndPictures) {
    Open();
    EXPECT_EQ(dialog->windowTitle(), "QuickSet");
    EXPECT_EQ(dialog->size(), QSize(251, 350));
    EXPECT_EQ(Child("cmdSW")->geometry(), QRect(53, 0, 85, 27));
    EXPECT_EQ(Child("cmdSNES1")->geometry(), QRect(20, 27, 21, 21));
    EXPECT_EQ(Child("chkTabMode")->geometry(), QRect(68, 32, 169, 17));
    // Row 14, the last one: rows are 16 apart from 52, so its top is 52 + 224 = 276.
    EXPECT_EQ(Child("txtR")->geometry(), QRect(60, 52 + 16 * 14, 121, 17));
    EXPECT_EQ(Child("cmdClear14")->geometry(), QRect(180, 52 + 16 * 14, 61, 17));
    EXPECT_EQ(Child("cmdOkay")->geometry(), QRect(4, 308, 81, 33));
    EXPECT_EQ(Child("cmdClearAll")->geometry(), QRect(92, 304, 65, 25));
    EXPECT_EQ(Child<QPushButton>("cmdCancel")->text(), "Cancel");
    EXPECT_EQ(Child("cmdSNES2")->toolTip(), "Click here to select SNES Pad 1 Mode");
    for (const char* name : {"cmdSNES", "cmdSW", "cmdSNES2", "cmdSNES1"})
        EXPECT_TRUE(Child<PictureButton>(name)->HasPictures()) << name;
    // Nothing takes part in Tab focus traversal.
    for (QWidget* child : dialog->findChildren<QWidget*>())
        EXPECT_FALSE(child->focusPolicy() & Qt::TabFocus) << child->objectName().toStdString();
    EXPECT_EQ(FocusName(), "txtUp");  // ready for the first key
}

TEST_F(QuickSetDialogTest, FillsEveryPageWithoutTabModeAndOkayTabCycles) {
    Open();
    EXPECT_FALSE(Child("cmdSNES2")->isEnabled());  // pad 1
    EXPECT_FALSE(Child("txtM")->isEnabled());
    EXPECT_FALSE(Child("cmdClear9")->isEnabled());
    // Twelve letters for the twelve enabled fields of a SNES pad. M, Z and C are skipped and stay
    // blank, so g lands in X and l in R.
    Type("abcdefghijkl");
    EXPECT_EQ(Texts(*this), QStringList({"a", "b", "c", "d", "e", "f", "", "g", "h", "", "i", "j",
                                         "", "k", "l"}));
    EXPECT_EQ(FocusName(), "cmdOkay");

    Press(Qt::Key_Tab);  // pad 2, focus on Up
    EXPECT_FALSE(Child("cmdSNES1")->isEnabled());
    EXPECT_TRUE(Child("cmdSNES2")->isEnabled());
    EXPECT_EQ(FocusName(), "txtUp");
    EXPECT_EQ(Text("txtUp"), "");
    Type("mnopqrstuvwx");

    Press(Qt::Key_Tab);  // the SideWinder
    EXPECT_FALSE(Child("cmdSW")->isEnabled());
    EXPECT_TRUE(Child("cmdSNES2")->isHidden());
    EXPECT_FALSE(Child("txtSelect")->isEnabled());
    EXPECT_TRUE(Child("txtZ")->isEnabled());
    // Fourteen letters, because here only Select is disabled: e goes to Start and n to R.
    Type("abcdefghijklmn");
    EXPECT_EQ(Texts(*this), QStringList({"a", "b", "c", "d", "", "e", "f", "g", "h", "i", "j", "k",
                                         "l", "m", "n"}));
    EXPECT_EQ(FocusName(), "cmdOkay");

    Press(Qt::Key_Tab);  // back to pad 1, as it was left
    EXPECT_FALSE(Child("cmdSNES2")->isEnabled());
    EXPECT_EQ(Text("txtR"), "l");

    // One Okay stores all three pads, including the two not on show.
    Click("cmdOkay");
    EXPECT_TRUE(dialog->isHidden());
    const Profile& profile = session.profile;
    EXPECT_EQ(profile.Button(Pad::Snes1, "Select"), "e");
    EXPECT_EQ(profile.Button(Pad::Snes2, "Up"), "m");
    EXPECT_EQ(profile.Button(Pad::Snes2, "R"), "x");
    EXPECT_EQ(profile.Button(Pad::Side, "M"), "f");
    EXPECT_EQ(profile.Button(Pad::Side, "R"), "n");
    // Okay writes the setting even when it is off, spelled with a small f here, while the test
    // with Tab mode on expects "True".
    EXPECT_EQ(test.settings.values["TabMode"], "false");
}

TEST_F(QuickSetDialogTest, ShiftAndTabWithoutAndWithTabMode) {
    Open();
    // Shift stays down while A is pressed and released, so the release of A gives the capital and
    // moves the focus before Shift comes up.
    KeyDown(Qt::Key_Shift, Qt::ShiftModifier);
    KeyDown(Qt::Key_A, Qt::ShiftModifier);
    KeyUp(Qt::Key_A, Qt::ShiftModifier);
    KeyUp(Qt::Key_Shift);  // in Down: nothing
    EXPECT_EQ(Text("txtUp"), "A");
    EXPECT_EQ(Text("txtDown"), "");
    EXPECT_EQ(FocusName(), "txtDown");

    // Pressed and released alone within one field, Shift counts as a key of its own.
    Press(Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(Text("txtDown"), "lshift");
    // Unlike a letter, Tab is taken on its press, so the focus has already left txtLeft when the
    // release comes.
    Press(Qt::Key_Tab);  // the Tab release reaches Right and is not captured there
    EXPECT_EQ(Text("txtLeft"), "tab");
    EXPECT_EQ(Text("txtRight"), "");
    EXPECT_EQ(FocusName(), "txtRight");

    Click("chkTabMode");
    EXPECT_TRUE(Child<QCheckBox>("chkTabMode")->isChecked());
    EXPECT_EQ(FocusName(), "txtUp");
    // The click on the box sent the focus back to txtUp, which already holds "A", so an empty
    // field is chosen for the list.
    Child("txtSelect")->setFocus();
    Type("abc");
    EXPECT_EQ(FocusName(), "txtSelect");
    Press(Qt::Key_Tab);
    EXPECT_EQ(Text("txtSelect"), "a,b,c");
    EXPECT_EQ(FocusName(), "txtStart");
    // Tab on an empty field captures nothing and only moves on, past the disabled M to X.
    Press(Qt::Key_Tab);
    EXPECT_EQ(Text("txtStart"), "");
    EXPECT_EQ(FocusName(), "txtX");

    Click("cmdOkay");
    EXPECT_EQ(session.profile.Button(Pad::Snes1, "Select"), "a,b,c");
    EXPECT_EQ(session.profile.Button(Pad::Snes1, "Up"), "A");
    EXPECT_EQ(test.settings.values["TabMode"], "True");
}

TEST_F(QuickSetDialogTest, CaretPlacedByTheUserDecidesWhereKeysGo) {
    session.profile.SetButton(Pad::Snes1, "Up", "a,b");
    session.profile.SetButton(Pad::Snes1, "Down", "a,b,c");
    session.profile.SetButton(Pad::Snes1, "Left", "a,b");
    Open();
    auto* up = Child<QLineEdit>("txtUp");
    EXPECT_EQ(up->cursorPosition(), 0);
    EXPECT_FALSE(up->hasSelectedText());
    // Position 1 in "a,b" lies before the comma, yet the result is "a,x,b": the commas are added
    // so that names never run together.
    up->setCursorPosition(1);  // just after a
    Press(Qt::Key_X);
    EXPECT_EQ(Text("txtUp"), "a,x,b");
    EXPECT_EQ(FocusName(), "txtDown");

    // Position 2 in "a,b,c" lies after the comma, so the new name goes between a and b.
    Child<QLineEdit>("txtDown")->setCursorPosition(2);  // just after the first ","
    Press(Qt::Key_Tab);
    EXPECT_EQ(Text("txtDown"), "a,tab,b,c");

    Press(Qt::Key_Y);  // Left, caret at the start: the new name goes first
    EXPECT_EQ(Text("txtLeft"), "y,a,b");
}

TEST_F(QuickSetDialogTest, NoneAndNoneInCapitals) {
    session.profile.SetButton(Pad::Snes1, "Up", "NONE");
    Open();
    EXPECT_EQ(Text("txtUp"), "NONE");
    EXPECT_EQ(Text("txtDown"), "");  // "none"
    // The press alone clears the field, before any name is captured. A slot of "none" shows as
    // blank, but "NONE" is shown as it stands until then.
    KeyDown(Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(Text("txtUp"), "");
}

TEST_F(QuickSetDialogTest, HeldKeysAndKeysPressedBeforeOpeningCaptureNothing) {
    Open();
    // The release of the key that opened the dialog (a menu key, for example).
    KeyUp(Qt::Key_Q);
    EXPECT_EQ(Text("txtUp"), "");
    EXPECT_EQ(FocusName(), "txtUp");
    // X11 repeats a held key as press/release pairs.
    KeyDown(Qt::Key_W);
    // Flagged as a repeat, so W still counts as held; only the unflagged release below captures
    // it.
    Send(QEvent::KeyRelease, Qt::Key_W, Qt::NoModifier, true);
    Send(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier, true);
    EXPECT_EQ(Text("txtUp"), "");
    KeyUp(Qt::Key_W);
    EXPECT_EQ(Text("txtUp"), "w");
    EXPECT_EQ(FocusName(), "txtDown");
}

// Qt does not flag every X11 repeat pair: a release and a press of one key
// with one timestamp are the key still held, as in the other capture dialogs.
TEST_F(QuickSetDialogTest, RepeatPairsQtMissedCountOnce) {
    Open();
    constexpr quint32 kXKeycodeOfW = 25;
    QWidget* up = Child("txtUp");
    // Sends unflagged events with a chosen timestamp straight to txtUp, wherever the focus is.
    auto send = [&](QEvent::Type type, quint64 time) {
        QKeyEvent event(type, Qt::Key_W, Qt::NoModifier, kXKeycodeOfW, 'w', 0, "w");
        event.setTimestamp(time);
        QApplication::sendEvent(up, &event);
    };
    send(QEvent::KeyPress, 100);
    // At 600 and again at 640 the release and the press share a timestamp, so neither release may
    // be taken.
    for (quint64 time : {600, 640}) {
        send(QEvent::KeyRelease, time);
        send(QEvent::KeyPress, time);
    }
    EXPECT_EQ(Text("txtUp"), "");
    send(QEvent::KeyRelease, 900);
    // No press follows the release at 900, but the dialog has to wait to learn that. qWaitFor
    // keeps events running meanwhile, for up to 2000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Text("txtUp") == "w"; }, 2000))
        << "the release was not taken";
    EXPECT_EQ(FocusName(), "txtDown");
    EXPECT_EQ(Text("txtDown"), "");
}

// A fast typist presses the next key before a release's wait for its repeat
// pair has passed: the release is taken first, and the press goes where the
// release moved the focus: the next field, or Okay, where Tab turns the page.
TEST_F(QuickSetDialogTest, AKeyPressedDuringAReleasesWaitGoesWhereTheReleaseMovedTheFocus) {
    Open();
    quint64 time = 1000;
    auto send = [&](QEvent::Type type, Qt::Key key, quint32 scanCode, const QString& text) {
        QKeyEvent event(type, key, Qt::NoModifier, scanCode, 0, 0, text);
        // Each event is 20 later than the one before, so no release and press here share a
        // timestamp and pass for a repeat.
        event.setTimestamp(time += 20);
        QApplication::sendEvent(Focus(), &event);
    };
    constexpr quint32 kXKeycodeOfA = 38, kXKeycodeOfB = 56, kXKeycodeOfTab = 23;
    send(QEvent::KeyPress, Qt::Key_A, kXKeycodeOfA, "a");
    send(QEvent::KeyRelease, Qt::Key_A, kXKeycodeOfA, "a");  // held back
    // Sent to txtUp, as the release of A is still held back. The dialog must take that release
    // first and then let the press of B count for txtDown.
    send(QEvent::KeyPress, Qt::Key_B, kXKeycodeOfB, "b");
    send(QEvent::KeyRelease, Qt::Key_B, kXKeycodeOfB, "b");
    EXPECT_EQ(Text("txtUp"), "a");
    // The release of B is held back in its turn, and no further key hurries it, so the test waits.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Text("txtDown") == "b"; }, 2000))
        << "Down holds \"" << Text("txtDown").toStdString() << '"';
    EXPECT_EQ(FocusName(), "txtLeft");

    // Nine letters fill the enabled fields from txtLeft to txtL and leave the focus on txtR, the
    // last field before Okay.
    Type("cdefghijk");
    ASSERT_EQ(FocusName(), "txtR");
    send(QEvent::KeyPress, Qt::Key_B, kXKeycodeOfB, "b");
    send(QEvent::KeyRelease, Qt::Key_B, kXKeycodeOfB, "b");  // held back
    // The held-back B goes into txtR and moves the focus to Okay, so this Tab turns the page
    // instead of being captured as a name.
    send(QEvent::KeyPress, Qt::Key_Tab, kXKeycodeOfTab, "\t");
    EXPECT_TRUE(Child("cmdSNES2")->isEnabled()) << "Tab on Okay shows pad 2";
    EXPECT_EQ(FocusName(), "txtUp");
    // Reaches txtUp of pad 2, which saw no press of Tab; the last check of this test shows that
    // nothing was stored there.
    send(QEvent::KeyRelease, Qt::Key_Tab, kXKeycodeOfTab, "\t");

    Click("cmdOkay");  // takes a held-back release first
    const Profile& profile = session.profile;
    EXPECT_EQ(profile.Button(Pad::Snes1, "Up"), "a");
    EXPECT_EQ(profile.Button(Pad::Snes1, "Down"), "b");
    EXPECT_EQ(profile.Button(Pad::Snes1, "R"), "b");
    EXPECT_EQ(profile.Button(Pad::Snes2, "Up"), "") << "the Tab's release went nowhere";
}

TEST_F(QuickSetDialogTest, ClearAndClearAll) {
    for (Pad pad : kPads)
        for (std::string_view button : PadButtons(pad)) session.profile.SetButton(pad, button, "k");
    // The dialog opens on the pad the editor shows, so the clearing below applies to pad 2 alone.
    ClickSnesPad2(session);
    Open();
    // Clears row 10 only and puts the focus there, ready for a new key.
    Click("cmdClear10");
    EXPECT_EQ(Text("txtA"), "");
    EXPECT_EQ(Text("txtB"), "k");
    EXPECT_EQ(FocusName(), "txtA");
    Click("cmdClearAll");
    EXPECT_EQ(Texts(*this), QStringList(kQuickSetRows, QString()));
    Click("cmdOkay");
    // A blank field is stored as an empty string, not as "none".
    for (std::string_view button : PadButtons(Pad::Snes2))
        EXPECT_EQ(session.profile.Button(Pad::Snes2, button), "");
    EXPECT_EQ(session.profile.Button(Pad::Snes1, "A"), "k");
    EXPECT_EQ(session.profile.Button(Pad::Side, "A"), "k");
}

TEST_F(QuickSetDialogTest, CancelLeavesSlotsAndTabModeAlone) {
    test.settings.values["TabMode"] = "False";
    // ShowQuickSetDialog blocks, so the steps are queued first and run inside its modal loop. It
    // makes its own dialog, which is why the children are not looked up through the fixture's
    // Child.
    QTimer::singleShot(0, [this] {
        auto* modal = qobject_cast<QuickSetDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(modal, nullptr);
        QTest::mouseClick(modal->findChild<QCheckBox*>("chkTabMode"), Qt::LeftButton);
        QWidget* up = modal->findChild<QWidget*>("txtUp");
        QTest::keyClick(up, Qt::Key_A);
        EXPECT_EQ(modal->findChild<QLineEdit*>("txtUp")->text(), "a");
        QTest::mouseClick(modal->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    });
    ShowQuickSetDialog(session, nullptr);
    // The "a" typed into txtUp is dropped, and the slot keeps the value from the fixture's
    // constructor.
    EXPECT_EQ(session.profile.Button(Pad::Snes1, "Up"), "none");
    EXPECT_FALSE(session.profile.changed);
    EXPECT_EQ(test.settings.values["TabMode"], "False");
    // Cancel must not even write the old value back. Setting `values` directly, as above, does not
    // count as a write.
    EXPECT_TRUE(test.settings.writes.empty());
}

TEST_F(QuickSetDialogTest, OpensOnTheSideWinderWhenTheEditorShowsIt) {
    session.profile.SetButton(Pad::Side, "M", "m");
    ClickSideWinder(session);
    Open();
    EXPECT_FALSE(Child("cmdSW")->isEnabled());
    EXPECT_TRUE(Child("cmdSNES")->isEnabled());
    EXPECT_EQ(Text("txtM"), "m");
    // M exists on the SideWinder only, so its field is disabled and blank on this page although
    // the other pad's slot holds "m".
    Click("cmdSNES");  // back to the SNES pad the dialog showed last: pad 1
    EXPECT_FALSE(Child("cmdSNES2")->isEnabled());
    EXPECT_FALSE(Child("txtM")->isEnabled());
    EXPECT_EQ(Text("txtM"), "");
}

}  // namespace
}  // namespace zandrel

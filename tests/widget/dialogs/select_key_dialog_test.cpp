/*
 * Drives the Select Key dialog through its real widgets and checks the slot text that comes out.
 * The fixture puts a slot name in the session's shared state and a text in the profile, then opens
 * the dialog on them; the tests send keys or clicks and read the result back from Definition(),
 * the profile or the doubles in TestSession. A nested modal window blocks the call that opens it,
 * so its actions are queued with WhenModal before the click. Texts are compared as EditText
 * values, which hold caret and selection besides the characters.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "dialogs/PressKeyDialog.h"
#include "dialogs/SelectKeyDialog.h"
#include "doubles/TestSession.h"

namespace zandrel {

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay outside the
// unnamed namespace below. With it, a failed comparison of At("a,b", 1) prints "a,b" caret 1
// selection 1+0.
void PrintTo(const EditText& edit, std::ostream* out) {
    *out << '"' << edit.text << "\" caret " << edit.caret << " selection " << edit.selStart << "+"
         << edit.selLength;
}

namespace {

using Action = std::function<void(QWidget*)>;

// Once the modal window named `name` is up, runs the action on it. A window
// that never comes is a failure; whatever modal window is up then is hidden,
// which ends its modal loop, so that the test ends.
void WhenModal(const QString& name, Action action, int triesLeft = 300) {
    // Looks every 10 ms, so 300 tries give the window about three seconds. The timer fires inside
    // the modal window's own event loop, which is why WhenModal must be called before the click
    // that opens it. The lambda copies its captures because WhenModal has returned by the time it
    // runs.
    QTimer::singleShot(10, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == name) return action(modal);
        if (triesLeft > 0) return WhenModal(name, action, triesLeft - 1);
        ADD_FAILURE() << name.toStdString() << " never opened";
        if (modal) modal->hide();
    });
}

// Searches the window's whole object tree by object name. A missing child records a failure and
// yields null, because the ASSERT macros work only in functions that return void.
template <typename T>
T* Child(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// A key pressed and released, with Shift held around it when asked.
void Type(QWidget* target, Qt::Key key, bool shift = false) {
    // Shift goes down first and up last, so both events of the key carry the Shift modifier. The
    // capital-letter cases rely on the Shift release adding no key of its own.
    if (shift) QTest::keyPress(target, Qt::Key_Shift, Qt::ShiftModifier);
    const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::keyPress(target, key, modifiers);
    QTest::keyRelease(target, key, modifiers);
    if (shift) QTest::keyRelease(target, Qt::Key_Shift, Qt::NoModifier);
}

// The caret sits at the start of the selection, not at its end: Selected("a,b,c", 2, 1) marks "b"
// with the caret in front of it.
EditText Selected(std::string text, int start, int length) {
    return {.text = std::move(text), .caret = start, .selStart = start, .selLength = length};
}

EditText At(std::string text, int caret) {
    return {.text = std::move(text), .caret = caret, .selStart = caret, .selLength = 0};
}

// Members are destroyed in reverse order, so the dialog goes before the session it was built on.
// The session reference points into test and has to be declared after it.
class SelectKeyDialogTest : public ::testing::Test {
  protected:
    // Opens the dialog on a slot that holds `stored`.
    SelectKeyDialog& Open(const char* slot, const char* stored = "") {
        // Slot name and text have to be in place before the constructor runs, since the dialog
        // opens showing them. The changed flag is lowered last, so finding it raised later tells
        // of something the test did.
        session.shared.EditSlot = slot;
        session.profile.SetSlot(slot, stored);
        session.profile.changed = false;
        // On a repeated Open the new dialog is built before the old one is destroyed. Widget
        // pointers taken from the old one dangle afterwards, so the helpers below look their
        // widget up on each call.
        dialog = std::make_unique<SelectKeyDialog>(session, nullptr);
        dialog->show();
        return *dialog;
    }
    QLineEdit* CaptureBox() { return Child<QLineEdit>(dialog.get(), "txtKeyPress"); }
    QTextEdit* DefinitionBox() { return Child<QTextEdit>(dialog.get(), "txtKeys"); }
    QLineEdit* FontBox() { return Child<QLineEdit>(dialog.get(), "txtFont"); }
    // click() runs the button's handler at once and moves no focus itself, so a focus change seen
    // after it was made by the dialog.
    void Click(const char* button) { Child<QPushButton>(dialog.get(), button)->click(); }

    test::TestSession test;
    Session& session = test.session;
    std::unique_ptr<SelectKeyDialog> dialog;
};

TEST_F(SelectKeyDialogTest, LooksAsItShould) {
    Open("A");
    EXPECT_EQ(dialog->objectName(), "frmSelectKey");
    EXPECT_EQ(dialog->windowTitle(), "Select Key");
    EXPECT_FALSE(dialog->windowFlags() &
                 (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());  // fixed border
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(dialog->palette().color(QPalette::WindowText), QColor(192, 192, 0));

    struct Caption {
        const char* name;
        const char* text;
        const char* tip;
    } buttons[] = {
        {"cmdAddRepeat", "Add Repeat", "Add Repeat to have SNESKey repeat your keystroke(s)."},
        {"cmdAddManRepeat", "Add Manual Repeat",
         "Add Repeat to have SNESKey repeat your keystroke(s). With a manual repeat time."},
        {"cmdKeys", "Key Chart", ""},
        {"cmdOkay", "Okay", ""},
        {"cmdClear", "Clear", ""},
        {"Command2", "Cancel", ""},
    };
    for (const auto& b : buttons) {
        auto* button = Child<QPushButton>(dialog.get(), b.name);
        EXPECT_EQ(button->text(), b.text);
        EXPECT_EQ(button->toolTip(), b.tip);
    }
    EXPECT_EQ(Child<QLabel>(dialog.get(), "lblClickBox")->text(),
              "Click in this box to enter button.");
    EXPECT_EQ(Child<QLabel>(dialog.get(), "lblKeys")->text(),
              "Use the box below to manually edit you button.");
    EXPECT_EQ(Child<QLabel>(dialog.get(), "lblFont")->text(), "Font Size:");
    EXPECT_TRUE(Child<QLabel>(dialog.get(), "lblExpln")
                    ->text()
                    .endsWith("Click this button to see the keychart."));
    EXPECT_NE(Child<QWidget>(dialog.get(), "UpDown1"), nullptr);

    EXPECT_TRUE(CaptureBox()->isReadOnly());
    EXPECT_EQ(CaptureBox()->font().pointSizeF(), 13.5);
    EXPECT_EQ(CaptureBox()->toolTip(), "Click in this box then press a key to enter a key.");
    EXPECT_EQ(DefinitionBox()->toolTip(), "This contains the text to go into your button.");
    EXPECT_TRUE(DefinitionBox()->font().bold());
    EXPECT_EQ(DefinitionBox()->document()->defaultTextOption().alignment(), Qt::AlignHCenter);

    // Only the capture box is a Tab stop, so that Tab reaches it.
    QStringList tabStops;
    // findChildren descends into nested widgets, so the inner buttons of UpDown1 are covered too;
    // one more Tab stop anywhere would make the lists differ.
    for (QWidget* child : dialog->findChildren<QWidget*>())
        if (child->focusPolicy() & Qt::TabFocus) tabStops << child->objectName();
    EXPECT_EQ(tabStops, QStringList{"txtKeyPress"});
    EXPECT_EQ(dialog->focusWidget(), CaptureBox());
}

TEST_F(SelectKeyDialogTest, OpensOnTheSlotWithTheWholeTextSelected) {
    // The stored word none is matched without regard to case and stands for an empty slot, so
    // "NoNe" opens as an empty box.
    struct Case {
        const char* slot;
        const char* stored;
        const char* shown;
    } cases[] = {
        {"A2", "a,Repeat b", "a,Repeat b"},
        {"DownLeft3", "q;w", "q;w"},
        {"M3", "NoNe", ""},
        {"B", "", ""},
    };
    for (const auto& c : cases) {
        Open(c.slot, c.stored);
        const int size = static_cast<int>(std::string(c.shown).size());
        EXPECT_EQ(dialog->Definition(), Selected(c.shown, 0, size)) << c.slot;
        EXPECT_EQ(DefinitionBox()->textCursor().position(), 0) << "caret at the start";
    }
    // The loop above left "a,Repeat b" in slot A2, so a match that ignored case would show that
    // text here. Open() is bypassed because it would store a text under the wrong name.
    session.shared.EditSlot = "a2";  // names match exactly
    SelectKeyDialog unknown(session, nullptr);
    EXPECT_EQ(unknown.Definition().text, "");
}

// The capture rule, the selection replacement and the join rule, driven
// through the real widgets. Texts: the definition and selection before, the
// keys, the definition and caret after.
TEST_F(SelectKeyDialogTest, CapturesKeysIntoTheDefinition) {
    struct Key {
        Qt::Key key;
        bool shift = false;
    };
    // Take "q,r,s" fully selected: q is removed, d goes in behind r, giving "r,d,s", and the caret
    // lands at 4, past the new key's comma and in front of s. When nothing follows the new key,
    // the caret stands at the end of the text, as with "a,b,c" and 5.
    struct Case {
        const char* what;
        EditText before;
        std::vector<Key> keys;
        EditText after;
        const char* target = "txtKeyPress";
    } cases[] = {
        {"one key replaced", Selected("q", 0, 1), {{Qt::Key_D}}, At("d", 1)},
        {"first of several goes, the new key follows the next",
         Selected("q,r,s", 0, 5),
         {{Qt::Key_D}},
         At("r,d,s", 4)},
        {"keys in a row keep their order",
         Selected("", 0, 0),
         {{Qt::Key_A}, {Qt::Key_B}, {Qt::Key_C}},
         At("a,b,c", 5)},
        {"middle key replaced in place", Selected("a,b,c", 2, 1), {{Qt::Key_X}}, At("a,x,c", 4)},
        {"last key selected: the new key goes in front",
         Selected("a,b,c", 4, 1),
         {{Qt::Key_X}},
         At("a,b,x,c", 6)},
        {"a key without a name only removes the selected key",
         Selected("a,b,c", 2, 1),
         {{Qt::Key_F1}},
         At("a,c", 1)},
        {"Tab after a comma goes in front of the key at the caret",
         At("a,b,c", 2),
         {{Qt::Key_Tab}},
         At("a,tab,b,c", 6)},
        {"Shift+A is one capital", At("", 0), {{Qt::Key_A, true}}, At("A", 1)},
        {"Shift alone", At("a", 1), {{Qt::Key_Shift}}, At("a,lshift", 8)},
        {"symbols by their key", At("", 0), {{Qt::Key_Semicolon}, {Qt::Key_Comma}}, At(":,<", 3)},
        {"the Clear button's keys count as the capture box's",
         At("a", 1),
         {{Qt::Key_Escape}, {Qt::Key_Space}},
         At("a,esc,space", 11),
         "cmdClear"},
    };
    for (const auto& c : cases) {
        Open("A");
        dialog->ShowDefinition(c.before);
        QWidget* target = Child<QWidget>(dialog.get(), c.target);
        for (const Key& key : c.keys) Type(target, key.key, key.shift);
        EXPECT_EQ(dialog->Definition(), c.after) << c.what;
        EXPECT_TRUE(dialog->isVisible()) << c.what;  // Esc and Space close nothing
    }
}

TEST_F(SelectKeyDialogTest, TabStaysInTheCaptureBoxAndCountsOnce) {
    Open("A");
    dialog->ShowDefinition(At("", 0));
    QLineEdit* box = CaptureBox();
    box->setFocus();
    // A held key arrives from X11 as auto-repeated press/release pairs.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // The events are built by hand because the last constructor argument marks the middle ones as
    // auto-repeated, which the first press and the last release are not. Four presses and four
    // releases arrive in all, yet a single "tab" may appear.
    QApplication::sendEvent(box, &press);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, QString(), true);
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(box, &release);
        QApplication::sendEvent(box, &again);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(box, &release);
    EXPECT_EQ(dialog->Definition().text, "tab");
    EXPECT_EQ(dialog->focusWidget(), box);
}

// Qt does not always see a repeat pair for what it is: a release and a
// press of one key with one timestamp are the key still held.
TEST_F(SelectKeyDialogTest, RepeatPairsQtMissedCountOnce) {
    Open("A");
    dialog->ShowDefinition(At("", 0));
    constexpr quint32 kXKeycodeOfX = 53;
    auto send = [&](QEvent::Type type, quint64 time) {
        // This constructor takes native codes and leaves the auto-repeat flag false, so the dialog
        // has to recognise a repeat pair by its key and timestamp.
        QKeyEvent event(type, Qt::Key_X, Qt::NoModifier, kXKeycodeOfX, 'x', 0, "x");
        event.setTimestamp(time);
        QApplication::sendEvent(CaptureBox(), &event);
    };
    send(QEvent::KeyPress, 100);
    // The key is held from 100 to 900. Each of the three pairs shares one stamp and counts as no
    // release at all, which leaves the one at 900 as the real release.
    for (quint64 time : {600, 640, 680}) {
        send(QEvent::KeyRelease, time);
        send(QEvent::KeyPress, time);
    }
    send(QEvent::KeyRelease, 900);
    EXPECT_EQ(dialog->Definition().text, "");  // the release waits for a press to pair with
    // The stamps above are mere numbers, whereas this is real waiting: the event loop runs until
    // the dialog gives up on a matching press and takes the key.
    QTest::qWait(120);
    EXPECT_EQ(dialog->Definition().text, "x");

    // Okay takes a release still waiting.
    send(QEvent::KeyPress, 1000);
    send(QEvent::KeyRelease, 1100);
    // No event loop runs between the release and this click, so no timer can have taken the
    // waiting key. Okay has to add it first and store afterwards, which turns "x" into "x,x".
    Click("cmdOkay");
    EXPECT_EQ(session.profile.Slot("A"), "x,x");
}

TEST_F(SelectKeyDialogTest, TheDefinitionBoxIsTypedInWithLineBreaks) {
    Open("A", "ab");
    DefinitionBox()->setFocus();
    // With the caret between a and b the result shows where each character went: Return splits the
    // text there, and ";x" lands in front of the b.
    dialog->ShowDefinition(At("ab", 1));
    QTest::keyClick(DefinitionBox(), Qt::Key_Return);
    QTest::keyClicks(DefinitionBox(), ";x");
    Click("cmdOkay");
    EXPECT_EQ(session.profile.Slot("A"), "a\n;xb");  // stored as typed; the validator rejects it
    EXPECT_TRUE(session.profile.changed);
}

TEST_F(SelectKeyDialogTest, AddRepeatAsksPressKeyForTheKey) {
    Open("A");
    dialog->ShowDefinition(At("", 0));
    // Raised beforehand to show that a leftover value does not make Press Key accept the stray
    // release sent first.
    session.shared.KeyHeld = true;
    bool sawPressKey = false;
    // Click returns only after Press Key has closed, so the lambda can capture the test's locals
    // by reference.
    WhenModal("frmGetKey", [&](QWidget* pressKey) {
        sawPressKey = true;
        EXPECT_EQ(pressKey->windowTitle(), "Press Key");
        EXPECT_FALSE(pressKey->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(Child<QLabel>(pressKey, "lblKey")->text(), "Enter key to repeat:");
        EXPECT_EQ(dialog->Definition().text, "Repeat ");  // shown while the key is asked
        auto* box = Child<QLineEdit>(pressKey, "txtKey");
        // Released without being pressed here (Enter of whatever opened it).
        QTest::keyRelease(box, Qt::Key_Return);
        EXPECT_TRUE(pressKey->isVisible());
        // No title-bar close, no Esc-cancel; a key without a name stays.
        pressKey->close();
        EXPECT_TRUE(pressKey->isVisible());
        Type(box, Qt::Key_F1);
        EXPECT_TRUE(pressKey->isVisible());
        Type(box, Qt::Key_Q, true);
    });
    Click("cmdAddRepeat");
    EXPECT_TRUE(sawPressKey);
    EXPECT_EQ(dialog->Definition(), At("Repeat Q", 8));
    EXPECT_EQ(session.shared.RepeatKey, "Q");
}

TEST_F(SelectKeyDialogTest, AddRepeatPlacesTheNewKeyAfterTheCaretKey) {
    Open("A");
    dialog->ShowDefinition(At("a,b,c", 2));
    WhenModal("frmGetKey",
              [](QWidget* pressKey) { Type(Child<QLineEdit>(pressKey, "txtKey"), Qt::Key_Tab); });
    Click("cmdAddRepeat");
    // The repeat goes in front of b, the key at the caret. The caret ends at 2 + 10 = 12, right
    // behind "Repeat tab" and before the comma, whereas a key captured at the same place leaves it
    // past the comma.
    EXPECT_EQ(dialog->Definition(), At("a,Repeat tab,b,c", 12));
}

TEST_F(SelectKeyDialogTest, AddManualRepeatAsksForTheCount) {
    Open("A", "a");
    dialog->ShowDefinition(At("a", 1));
    test.prompts.inputAnswers = {"", "2.5 s", "soon"};

    // No WhenModal is queued for this click, since an empty answer ends the command before Press
    // Key opens.
    Click("cmdAddManRepeat");  // an empty answer (or Cancel) changes nothing
    EXPECT_EQ(test.prompts.inputs,
              std::vector<std::string>{"Repeat Value: Please enter the repeat value"});
    EXPECT_EQ(dialog->Definition().text, "a");

    // The answer "2.5 s" counts as its leading number 2.5, and "soon", having none, as 0. The
    // second round starts from the text and caret the first one left, so the repeats line up one
    // behind the other.
    for (const char* expected : {"a,Repeat(2.5) x", "a,Repeat(2.5) x,Repeat(0) x"}) {
        WhenModal("frmGetKey",
                  [](QWidget* pressKey) { Type(Child<QLineEdit>(pressKey, "txtKey"), Qt::Key_X); });
        Click("cmdAddManRepeat");
        EXPECT_EQ(dialog->Definition().text, expected);
    }
}

TEST_F(SelectKeyDialogTest, OkayClearAndCancel) {
    Open("Start2", "a");
    // Opening selects the whole text, so the typed key replaces a instead of joining it; the same
    // steps confirmed with Okay below store "b".
    Type(CaptureBox(), Qt::Key_B);
    Click("Command2");
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(session.profile.Slot("Start2"), "a");
    EXPECT_FALSE(session.profile.changed);

    Open("Start2", "a");
    Type(CaptureBox(), Qt::Key_B);
    Click("cmdOkay");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(session.profile.Slot("Start2"), "b");
    EXPECT_TRUE(session.profile.changed);

    Open("UpLeft2", "a,b");
    // The focus is moved away first, so that finding it in the capture box afterwards proves that
    // Clear put it there.
    DefinitionBox()->setFocus();
    Click("cmdClear");
    EXPECT_EQ(DefinitionBox()->toPlainText(), "");
    EXPECT_EQ(dialog->focusWidget(), CaptureBox());
    Click("cmdOkay");
    EXPECT_EQ(session.profile.Slot("UpLeft2"), "none");

    session.shared.EditSlot = "Nope";  // no slot: Okay writes nothing
    SelectKeyDialog unknown(session, nullptr);
    Type(unknown.findChild<QWidget*>("txtKeyPress"), Qt::Key_Z);
    unknown.findChild<QPushButton*>("cmdOkay")->click();
    // Had the dialog fallen back to the slot edited last, z would show up here.
    EXPECT_EQ(session.profile.Slot("UpLeft2"), "none");
}

TEST_F(SelectKeyDialogTest, FontSizeFollowsTheBoxAndTheSetting) {
    Open("A");
    EXPECT_EQ(FontBox()->text(), "18");
    EXPECT_EQ(test.settings.values["FontSize"], "18");
    EXPECT_EQ(DefinitionBox()->font().pointSizeF(), 18);

    FontBox()->setText("24");
    EXPECT_EQ(DefinitionBox()->font().pointSizeF(), 24);
    EXPECT_EQ(test.settings.values["FontSize"], "24");
    // "0" is a number but no usable size; like plain text and an empty box it leaves both the font
    // and the setting at the last good value, 24.
    for (const char* ignored : {"0", "big", ""}) {
        FontBox()->setText(ignored);
        EXPECT_EQ(DefinitionBox()->font().pointSizeF(), 24) << ignored;
        EXPECT_EQ(test.settings.values["FontSize"], "24") << ignored;
    }
    // The loop left the box empty, so 24 is put back for the buttons to step from: one up gives
    // 25, then two down give 23.
    FontBox()->setText("24");
    auto* upDown = Child<QWidget>(dialog.get(), "UpDown1");
    Child<QToolButton>(upDown, "up")->click();
    EXPECT_EQ(FontBox()->text(), "25");
    EXPECT_EQ(test.settings.values["FontSize"], "25");
    Child<QToolButton>(upDown, "down")->click();
    Child<QToolButton>(upDown, "down")->click();
    EXPECT_EQ(DefinitionBox()->font().pointSizeF(), 23);
    EXPECT_TRUE(DefinitionBox()->font().bold());

    // A stored size that is no positive number opens at 18 and is corrected.
    test.settings.values["FontSize"] = "-2";
    Open("A");
    EXPECT_EQ(FontBox()->text(), "18");
    EXPECT_EQ(test.settings.values["FontSize"], "18");
    test.settings.values["FontSize"] = "9.75";
    Open("A");
    EXPECT_EQ(FontBox()->text(), "9.75");
}

TEST_F(SelectKeyDialogTest, KeyChartOpensTheChartOfTheProgramFolder) {
    Open("A");
    Click("cmdKeys");
    EXPECT_EQ(test.processes.opened, std::vector<std::string>{session.ProgramFile("KeyCodes.txt")});
    EXPECT_TRUE(test.prompts.messages.empty());
    // When the chart cannot be opened, the user gets one message that names the file.
    test.processes.openSucceeds = false;
    Click("cmdKeys");
    ASSERT_EQ(test.prompts.messages.size(), 1u);
    EXPECT_NE(test.prompts.messages[0].find("KeyCodes.txt"), std::string::npos);
}

TEST_F(SelectKeyDialogTest, TheEntryPointEditsTheSlotModally) {
    session.shared.EditSlot = "R3";
    session.profile.SetSlot("R3", "none");
    WhenModal("frmSelectKey", [](QWidget* window) {
        Type(Child<QWidget>(window, "txtKeyPress"), Qt::Key_Down);
        Type(Child<QWidget>(window, "txtKeyPress"), Qt::Key_Up);
        Child<QPushButton>(window, "cmdOkay")->click();
    });
    ShowSelectKeyDialog(session, nullptr);
    // "none" opened as an empty box, so the first key stood alone and the second joined it:
    // "down", then "down,up".
    EXPECT_EQ(session.profile.Slot("R3"), "down,up");
    EXPECT_TRUE(session.profile.changed);
}

}  // namespace
}  // namespace zandrel

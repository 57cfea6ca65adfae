/*
 * Checks the path from a Qt key event to a Windows key code, a shift mask and a key name. A table
 * lists Qt keys with their modifiers and the expected results. The loop builds a press and a
 * release from each row, maps both with WindowsKeyOf, and passes the resulting code and mask on to
 * KeyNameOf, so the name is tested on the mapped values and not on the table's own.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "dialogs/KeyEventCodes.h"
#include "keys/KeyNames.h"
#include "linux/X11NativeKeys.h"

namespace zandrel {
namespace {

// Synthetic events, as Qt Test sends them, carry no keycode or keysym: the
// mapping falls back on key() and the keypad modifier.
TEST(KeyEventCodes, SyntheticEventsMapByKeyAndKeypad) {
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // A modifier key's event carries its own modifier on the press only.
    constexpr int kOwnModifier = -1;
    // `mask` adds 1 for Shift, 2 for Control and 4 for Alt, so Shift and Control with A expect 3.
    // The keypad modifier never shows in the mask but selects the code: an asterisk is 106 with it
    // and 56, the code of the 8 key, with Shift. An empty `name` means that the key has a code but
    // no name.
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int code;
        int mask;
        const char* name;
    } cases[] = {
        {Qt::Key_A, none, 65, 0, "a"},
        {Qt::Key_A, Qt::ShiftModifier, 65, 1, "A"},
        {Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier, 65, 3, "a"},
        {Qt::Key_Z, Qt::AltModifier, 90, 4, "z"},
        {Qt::Key_1, none, 49, 0, "1"},
        {Qt::Key_Exclam, Qt::ShiftModifier, 49, 1, "!"},
        {Qt::Key_ParenRight, Qt::ShiftModifier, 48, 1, ")"},
        {Qt::Key_Semicolon, none, 186, 0, ":"},
        {Qt::Key_Colon, Qt::ShiftModifier, 186, 1, ":"},
        {Qt::Key_Comma, none, 188, 0, "<"},
        {Qt::Key_Less, Qt::ShiftModifier, 188, 1, "<"},
        {Qt::Key_QuoteDbl, Qt::ShiftModifier, 222, 1, "\""},
        {Qt::Key_Bar, Qt::ShiftModifier, 220, 1, "|"},
        {Qt::Key_AsciiTilde, Qt::ShiftModifier, 192, 1, "~"},
        {Qt::Key_0, Qt::KeypadModifier, 96, 0, "num0"},
        {Qt::Key_9, Qt::KeypadModifier, 105, 0, "num9"},
        {Qt::Key_Asterisk, Qt::KeypadModifier, 106, 0, "num*"},
        {Qt::Key_Asterisk, Qt::ShiftModifier, 56, 1, "*"},
        {Qt::Key_Plus, Qt::KeypadModifier, 107, 0, "num+"},
        {Qt::Key_Minus, Qt::KeypadModifier, 109, 0, "num-"},
        {Qt::Key_Period, Qt::KeypadModifier, 110, 0, "num."},
        {Qt::Key_Slash, Qt::KeypadModifier, 111, 0, "num/"},
        {Qt::Key_Enter, Qt::KeypadModifier, 13, 0, "enter"},
        {Qt::Key_Return, none, 13, 0, "enter"},
        {Qt::Key_Insert, Qt::KeypadModifier, 45, 0, "insert"},  // keypad 0 without Num Lock
        {Qt::Key_Clear, Qt::KeypadModifier, 12, 0, ""},         // keypad 5 without Num Lock
        {Qt::Key_Shift, none, 16, kOwnModifier, "lshift"},
        {Qt::Key_Control, none, 17, kOwnModifier, "lctrl"},
        {Qt::Key_Alt, none, 18, kOwnModifier, "lalt"},
        {Qt::Key_Tab, none, 9, 0, "tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9, 1, "tab"},
        {Qt::Key_F1, none, 112, 0, ""},
        {Qt::Key_F12, none, 123, 0, ""},
        {Qt::Key_ScrollLock, none, 145, 0, ""},
        {Qt::Key_Print, none, 44, 0, ""},
        {Qt::Key_Pause, none, 19, 0, "pause"},
        {Qt::Key_CapsLock, none, 20, 0, "capslock"},
        {Qt::Key_NumLock, none, 144, 0, "numlock"},
        {Qt::Key_Escape, none, 27, 0, "esc"},
        {Qt::Key_PageDown, none, 34, 0, "pgdn"},
        {Qt::Key_Space, none, 32, 0, "space"},
    };
    for (const auto& c : cases) {
        // Both directions must agree, because a capture may read a key from its press or from its
        // release.
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            const QKeyEvent event(type, c.key, c.modifiers);
            const WindowsKey key = WindowsKeyOf(event, X11NativeKeys());
            EXPECT_EQ(key.keyCode, c.code) << std::hex << c.key;
            // Rows for Shift, Control and Alt themselves skip this check, since their mask differs
            // between press and release.
            if (c.mask != kOwnModifier) {
                EXPECT_EQ(key.shiftMask, c.mask) << std::hex << c.key;
            }
            // Still checked for the modifier keys, so their name must not depend on the mask.
            EXPECT_EQ(KeyNameOf(key.keyCode, key.shiftMask), c.name) << std::hex << c.key;
        }
    }
}

}  // namespace
}  // namespace zandrel

#include "dialogs/KeyEventCodes.h"

#include <string>

#include "keys/KeyNames.h"

namespace zandrel {
namespace {

// A Qt key that types one character (Latin-1: Qt's code is the character,
// a letter in upper case), or 0.
char CharacterOf(int qtKey) {
    return qtKey > ' ' && qtKey <= '~' ? static_cast<char>(qtKey) : 0;
}

// Keypad keys are named "NUM" and what they type ("NUM7", "NUM.").
int KeypadCodeOf(int qtKey) {
    char typed = CharacterOf(qtKey);
    if (typed == ',') typed = '.';  // the keypad's decimal key in some layouts
    return typed ? WindowsCodeOfName(std::string("NUM") + typed) : 0;
}

struct QtKeyName {
    int qtKey;
    const char* name;  // the key name whose Windows code the Qt key has
};

// The Qt keys of the key names that are not characters. ";" and "," are the
// keys of ":" and "<", which separate keys in a definition and are no names.
constexpr QtKeyName kNamedQtKeys[] = {
    {Qt::Key_Backspace, "BACKSPACE"},
    {Qt::Key_Tab, "TAB"},
    {Qt::Key_Backtab, "TAB"},
    {Qt::Key_Return, "ENTER"},
    {Qt::Key_Enter, "ENTER"},
    {Qt::Key_Shift, "LSHIFT"},
    {Qt::Key_Control, "LCTRL"},
    {Qt::Key_Alt, "LALT"},
    {Qt::Key_AltGr, "LALT"},
    {Qt::Key_Pause, "PAUSE"},
    {Qt::Key_CapsLock, "CAPSLOCK"},
    {Qt::Key_Escape, "ESC"},
    {Qt::Key_Space, "SPACE"},
    {Qt::Key_PageUp, "PGUP"},
    {Qt::Key_PageDown, "PGDN"},
    {Qt::Key_End, "END"},
    {Qt::Key_Home, "HOME"},
    {Qt::Key_Left, "LEFT"},
    {Qt::Key_Up, "UP"},
    {Qt::Key_Right, "RIGHT"},
    {Qt::Key_Down, "DOWN"},
    {Qt::Key_Insert, "INSERT"},
    {Qt::Key_Delete, "DELETE"},
    {Qt::Key_NumLock, "NUMLOCK"},
    {Qt::Key_Semicolon, ":"},
    {Qt::Key_Comma, "<"},
};

struct QtKeyCode {
    int qtKey;
    int code;
};

// Keys with a Windows code but no key name.
constexpr QtKeyCode kUnnamedQtKeys[] = {
    {Qt::Key_Clear, 12},   {Qt::Key_Print, 44},   {Qt::Key_SysReq, 44}, {Qt::Key_Meta, 91},
    {Qt::Key_Super_L, 91}, {Qt::Key_Super_R, 92}, {Qt::Key_Menu, 93},   {Qt::Key_ScrollLock, 145},
};

// Keys named by what they type: symbols go back to the US key that types them.
int CodeOfKey(int qtKey) {
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    for (const QtKeyName& key : kNamedQtKeys)
        if (key.qtKey == qtKey) return WindowsCodeOfName(key.name);
    if (const char typed = CharacterOf(qtKey)) return WindowsCodeOfName(std::string(1, typed));
    for (const QtKeyCode& key : kUnnamedQtKeys)
        if (key.qtKey == qtKey) return key.code;
    return 0;
}

}  // namespace

int WindowsKeyCodeOf(const NativeKeys& native, int qtKey, bool keypad, quint32 nativeScanCode,
                     quint32 nativeVirtualKey) {
    // Asked first because key() follows the typed symbol, while these codes belong to the key's
    // place on the keyboard.
    if (const int code = native.PlacedKeyCode(nativeScanCode, nativeVirtualKey)) return code;
    // Must come before CodeOfKey, which would give a keypad digit its top-row code.
    if (keypad) {
        if (const int code = KeypadCodeOf(qtKey)) return code;
    }
    return CodeOfKey(qtKey);
}

// Ctrl+Shift gives 2 + 1 = 3. Other modifiers, such as Meta and the keypad flag, leave the mask
// unchanged.
int WindowsShiftMaskOf(Qt::KeyboardModifiers modifiers) {
    int mask = 0;
    if (modifiers & Qt::ShiftModifier) mask |= 1;
    if (modifiers & Qt::ControlModifier) mask |= 2;
    if (modifiers & Qt::AltModifier) mask |= 4;
    return mask;
}

WindowsKey WindowsKeyOf(const QKeyEvent& event, const NativeKeys& native) {
    return {WindowsKeyCodeOf(native, event.key(), event.modifiers() & Qt::KeypadModifier,
                             event.nativeScanCode(), event.nativeVirtualKey()),
            WindowsShiftMaskOf(event.modifiers())};
}

}  // namespace zandrel

#pragma once
#include <QKeyEvent>

#include "platform/NativeKeys.h"

namespace zandrel {

// A key event as the capture rules take it: the Windows virtual-key code and
// the modifier mask (1 Shift, 2 Ctrl, 4 Alt).
struct WindowsKey {
    int keyCode = 0;
    int shiftMask = 0;
};

// Maps a Qt key event to the Windows virtual-key code and mask. Real events
// are mapped by the display server's key numbers where a Windows code is
// positional (top-row digits, punctuation, the modifier keys), so Shift+1 is
// code 49; everything else, and synthetic events without native data, by
// key() and the keypad modifier. The code is 0 for keys Windows has no code for.
//
// Auto-repeat: X11 delivers a held key as press/release pairs flagged
// isAutoRepeat(), where Windows repeats only the key-down. Callers that
// capture on key-up skip releases flagged isAutoRepeat().
WindowsKey WindowsKeyOf(const QKeyEvent& event, const NativeKeys& native);

// The same from the event's parts, for callers that have no QKeyEvent.
int WindowsKeyCodeOf(const NativeKeys& native, int qtKey, bool keypad, quint32 nativeScanCode,
                     quint32 nativeVirtualKey);
int WindowsShiftMaskOf(Qt::KeyboardModifiers modifiers);

}  // namespace zandrel

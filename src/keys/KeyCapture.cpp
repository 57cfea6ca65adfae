/*
 * Decides what a key event means to a capture box. Key-down sets the KeyHeld flag in SharedState,
 * and a later key-up can be turned away when the flag is clear; otherwise KeyNameOf supplies the
 * name.
 */
#include "keys/KeyCapture.h"

#include "keys/KeyNames.h"

namespace zandrel {
namespace {

bool IsModifier(int keyCode) {
    return keyCode == kShiftKeyCode || keyCode == kCtrlKeyCode || keyCode == kAltKeyCode;
}

}  // namespace

std::string DefinitionBoxKeyDown(SharedState& shared, int keyCode) {
    shared.KeyHeld = true;
    if (keyCode != kTabKeyCode) return "";
    shared.KeyHeld = false;
    return "tab";
}

DefinitionKeyUp DefinitionBoxKeyUp(SharedState& shared, int keyCode, int shiftMask) {
    // When Shift and then a named key go down, the key's release clears KeyHeld, so Shift's own
    // release is ignored and adds no second name. A modifier pressed and released alone finds the
    // flag still set.
    if (IsModifier(keyCode) && !shared.KeyHeld) return {.ignored = true, .name = ""};
    std::string name = KeyNameOf(keyCode, shiftMask);
    if (!name.empty()) shared.KeyHeld = false;
    return {.ignored = false, .name = std::move(name)};
}

bool PressKeyBoxKeyDown(SharedState& shared, int keyCode) {
    shared.KeyHeld = true;
    if (keyCode != kTabKeyCode) return false;
    shared.RepeatKey = "tab";
    return true;
}

PressKeyUp PressKeyBoxKeyUp(SharedState& shared, int keyCode, int shiftMask) {
    if (!shared.KeyHeld) return PressKeyUp::Ignored;
    std::string name = KeyNameOf(keyCode, shiftMask);
    if (name.empty()) return PressKeyUp::ClearBox;
    shared.RepeatKey = std::move(name);
    return PressKeyUp::ClearBoxAndClose;
}

}  // namespace zandrel

#pragma once
#include <string>

#include "session/SharedState.h"

namespace zandrel {

// The capture rule of a definition box (the Select Key capture box and the
// Quick Set fields), on the shared KeyHeld flag. Key codes are Windows
// virtual-key codes; masks add 1 Shift, 2 Ctrl, 4 Alt.

// Key-down: KeyHeld becomes true. Tab is captured at once (its key-up never
// reaches the box): returns "tab" and clears KeyHeld. Any other key: "".
std::string DefinitionBoxKeyDown(SharedState& shared, int keyCode);

struct DefinitionKeyUp {
    // A modifier released while KeyHeld is false: the event does nothing.
    bool ignored = false;
    // The captured name; "" when the key has none (KeyHeld then keeps its
    // value).
    std::string name;
};

// Key-up: a modifier used with another key contributes nothing, since the
// other key's capture has cleared KeyHeld; a modifier pressed alone is
// captured. Any other key is captured whether or not its key-down was seen.
DefinitionKeyUp DefinitionBoxKeyUp(SharedState& shared, int keyCode, int shiftMask);

// The Press Key box, which captures exactly one name into RepeatKey.

// Key-down: KeyHeld becomes true. Tab sets RepeatKey to "tab" and returns
// true: the dialog closes.
bool PressKeyBoxKeyDown(SharedState& shared, int keyCode);

enum class PressKeyUp {
    Ignored,           // KeyHeld is false: the key went down before the dialog opened
    ClearBox,          // the box's text is cleared; the key has no name, the dialog stays
    ClearBoxAndClose,  // the box's text is cleared; RepeatKey holds the name
};

// Key-up. KeyHeld stays true; modifiers get no special treatment.
PressKeyUp PressKeyBoxKeyUp(SharedState& shared, int keyCode, int shiftMask);

}  // namespace zandrel

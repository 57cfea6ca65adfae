#pragma once
#include "keys/DefinitionText.h"
#include "session/SharedState.h"

namespace zandrel {

// The whole key handling of the Select Key capture box (and of its window and
// Clear button, which behave the same) on the definition box's text.

// Key-down: only Tab acts: a selection is replaced, then "tab" is joined.
void SelectKeyBoxKeyDown(SharedState& shared, EditText& definition, int keyCode);

// Key-up: unless the capture rule ignores it, a selection is replaced
// (whether or not the key has a name) and a named key is joined. Returns
// true when the capture box's own text is to be cleared, that is whenever
// the key-up was not ignored.
bool SelectKeyBoxKeyUp(SharedState& shared, EditText& definition, int keyCode, int shiftMask);

// What a Quick Set field does after a key event.
enum class QuickSetStep {
    Stay,       // the focus stays in the field
    NextField,  // store the field, then give the focus to the next field
};

// Key-down in a Quick Set field: a field holding "none" (any case) is
// emptied first. Tab moves on: in TAB mode without capturing (KeyHeld stays
// true), otherwise after joining "tab".
QuickSetStep QuickSetFieldKeyDown(SharedState& shared, EditText& field, int keyCode, bool tabMode);

// Key-up in a Quick Set field: a named key is joined by the Quick Set joining;
// without TAB mode the focus then moves on.
QuickSetStep QuickSetFieldKeyUp(SharedState& shared, EditText& field, int keyCode, int shiftMask,
                                bool tabMode);

}  // namespace zandrel

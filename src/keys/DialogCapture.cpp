/*
 * Applies a dialog's key events to an EditText: the capture rules turn the key and the shared
 * KeyHeld flag into a name or nothing, and the text rules put the name in. The Select Key
 * functions clear away a selection before joining, while the Quick Set ones join directly and
 * report where the focus goes.
 */
#include "keys/DialogCapture.h"

#include "keys/KeyCapture.h"
#include "keys/KeyNames.h"
#include "profile/Text.h"

namespace zandrel {

void SelectKeyBoxKeyDown(SharedState& shared, EditText& definition, int keyCode) {
    if (DefinitionBoxKeyDown(shared, keyCode).empty()) return;
    definition = JoinTab(ReplaceSelection(definition));
}

bool SelectKeyBoxKeyUp(SharedState& shared, EditText& definition, int keyCode, int shiftMask) {
    const DefinitionKeyUp keyUp = DefinitionBoxKeyUp(shared, keyCode, shiftMask);
    if (keyUp.ignored) return false;
    definition = ReplaceSelection(definition);
    if (!keyUp.name.empty()) definition = JoinName(definition, keyUp.name);
    return true;
}

QuickSetStep QuickSetFieldKeyDown(SharedState& shared, EditText& field, int keyCode, bool tabMode) {
    shared.KeyHeld = true;
    // This comes before the Tab branch so that Tab on "none" yields "tab" and not "none,tab".
    if (EqualsNoCase(field.text, "none")) field = EditText{};
    if (keyCode != kTabKeyCode) return QuickSetStep::Stay;
    if (!tabMode) {
        shared.KeyHeld = false;
        field = JoinTab(field);
    }
    return QuickSetStep::NextField;
}

QuickSetStep QuickSetFieldKeyUp(SharedState& shared, EditText& field, int keyCode, int shiftMask,
                                bool tabMode) {
    const DefinitionKeyUp keyUp = DefinitionBoxKeyUp(shared, keyCode, shiftMask);
    if (keyUp.ignored || keyUp.name.empty()) return QuickSetStep::Stay;
    field = QuickSetJoinName(field, keyUp.name);
    return tabMode ? QuickSetStep::Stay : QuickSetStep::NextField;
}

}  // namespace zandrel

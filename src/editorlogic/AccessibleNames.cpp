/*
 * Composes the spoken names from the pad table, the Quick Set row names and the values passed in.
 * Nothing is remembered, so a caller must ask again whenever the shown pad, the keys or the
 * definition changes.
 */
#include "editorlogic/AccessibleNames.h"

#include "editorlogic/QuickSetModel.h"
#include "profile/PadTable.h"
#include "profile/Text.h"

namespace zandrel {

const char* PadLongName(Pad pad) {
    return RowOf(pad).longName;
}

std::string PadSelectorAccessibleName(PadSelectorButton selector, bool shown) {
    std::string name;
    switch (selector) {
        case PadSelectorButton::SnesKind:
            // Covers both SNES pads, so no single row of the pad table can name it.
            name = "SNES";
            break;
        case PadSelectorButton::SideWinder:
            name = PadLongName(Pad::Side);
            break;
        case PadSelectorButton::SnesPad1:
            name = PadLongName(Pad::Snes1);
            break;
        case PadSelectorButton::SnesPad2:
            name = PadLongName(Pad::Snes2);
            break;
    }
    return shown ? name + ", shown" : name;
}

std::string KeysAccessibleDescription(std::string_view keys) {
    const std::string shown = RemoveSpaces(keys);
    // The copy without spaces serves only this test: blanks alone or " None " count as not set,
    // while the text spoken below keeps the keys as passed.
    if (shown.empty() || EqualsNoCase(shown, "none")) return "Not set. Click to set it.";
    return "Set to " + std::string(keys) + ". Click to change it.";
}

std::string QuickSetFieldAccessibleName(int row) {
    if (row < 0 || row >= kQuickSetRows) return {};
    return std::string(kQuickSetRowNames[row]);
}

std::string QuickSetClearAccessibleName(int row) {
    // Checked here as well, since the empty name of a bad row would otherwise give a bare "Clear
    // ".
    if (row < 0 || row >= kQuickSetRows) return {};
    return "Clear " + QuickSetFieldAccessibleName(row);
}

std::string CaptureBoxAccessibleName(std::string_view definition) {
    const std::string_view prompt = "Press a key to add it. ";
    if (definition.empty()) return std::string(prompt) + "Definition empty";
    return std::string(prompt) + "Definition: " + std::string(definition);
}

}  // namespace zandrel

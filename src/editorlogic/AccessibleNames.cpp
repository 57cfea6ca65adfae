#include "editorlogic/AccessibleNames.h"

#include "editorlogic/QuickSetModel.h"
#include "profile/Text.h"

namespace zandrel {

const char* PadLongName(Pad pad) {
    switch (pad) {
        case Pad::Snes1:
            return "SNES Pad 1";
        case Pad::Snes2:
            return "SNES Pad 2";
        case Pad::Side:
            return "SideWinder";
    }
    return "";
}

std::string PadSelectorAccessibleName(PadSelector selector, bool shown) {
    std::string name;
    switch (selector) {
        case PadSelector::SnesKind:
            name = "SNES";
            break;
        case PadSelector::SideWinder:
            name = PadLongName(Pad::Side);
            break;
        case PadSelector::SnesPad1:
            name = PadLongName(Pad::Snes1);
            break;
        case PadSelector::SnesPad2:
            name = PadLongName(Pad::Snes2);
            break;
    }
    return shown ? name + ", shown" : name;
}

std::string KeysAccessibleDescription(std::string_view keys) {
    const std::string shown = RemoveSpaces(keys);
    if (shown.empty() || EqualsNoCase(shown, "none")) return "Not set. Click to set it.";
    return "Set to " + std::string(keys) + ". Click to change it.";
}

std::string QuickSetFieldAccessibleName(int row) {
    if (row < 0 || row >= kQuickSetRows) return {};
    return std::string(kQuickSetRowNames[row]);
}

std::string QuickSetClearAccessibleName(int row) {
    if (row < 0 || row >= kQuickSetRows) return {};
    return "Clear " + QuickSetFieldAccessibleName(row);
}

std::string CaptureBoxAccessibleName(std::string_view definition) {
    const std::string_view prompt = "Press a key to add it. ";
    if (definition.empty()) return std::string(prompt) + "Definition empty";
    return std::string(prompt) + "Definition: " + std::string(definition);
}

}  // namespace zandrel

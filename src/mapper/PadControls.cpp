/*
 * Answers lookups between controls, device inputs and profile buttons by searching the fixed
 * tables kControlRows and PadButtons from front to back; a search that finds no match gives an
 * empty optional.
 */
#include "mapper/PadControls.h"

namespace zandrel::companion {

std::optional<Control> ControlOfRawButton(int index) {
    for (const auto& row : kControlRows)
        if (row.rawIndex >= 0 && row.rawIndex == index) return row.control;
    return std::nullopt;
}

std::optional<Control> ControlOfSdlName(std::string_view name) {
    for (const auto& row : kControlRows)
        if (row.sdlName == name) return row.control;
    return std::nullopt;
}

std::optional<Control> ControlOfButton(Pad pad, std::string_view button) {
    // An SNES pad has "" on both trigger rows, so an empty name has to be ruled out or it would
    // find LeftTrigger.
    for (const auto& row : kControlRows)
        if (!button.empty() && ButtonNameOf(pad, row) == button) return row.control;
    return std::nullopt;
}

std::optional<int> ButtonOfControl(Pad pad, Control control) {
    const std::string_view name = ButtonNameOf(pad, ControlRowOf(control));
    if (name.empty()) return std::nullopt;
    const auto buttons = PadButtons(pad);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] == name) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace zandrel::companion

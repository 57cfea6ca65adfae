/*
 * Translates between a profile pad's button names and the Controls that carry them. Two constant
 * tables hold the layouts, and both lookups go through them, so changing a table entry moves the
 * button in both directions at once. ButtonOfControl has no table of its own: it tries each name
 * from PadButtons until one lands on the wanted control.
 */
#include "PadControls.h"

#include <array>

namespace zandrel::companion {
namespace {

struct Placement {
    std::string_view button;
    Control control;
};

// Twelve entries, none on LeftTrigger or RightTrigger, so those two controls give no button on a
// pad that uses this table.
constexpr std::array<Placement, 12> kSnes = {{{"A", Control::East},
                                              {"B", Control::South},
                                              {"X", Control::North},
                                              {"Y", Control::West},
                                              {"Select", Control::Back},
                                              {"Start", Control::Start},
                                              {"L", Control::LeftShoulder},
                                              {"R", Control::RightShoulder},
                                              {"Up", Control::Up},
                                              {"Down", Control::Down},
                                              {"Left", Control::Left},
                                              {"Right", Control::Right}}};

constexpr std::array<Placement, 14> kSide = {{{"A", Control::South},
                                              {"B", Control::East},
                                              {"C", Control::RightShoulder},
                                              {"X", Control::West},
                                              {"Y", Control::North},
                                              {"Z", Control::LeftShoulder},
                                              {"M", Control::Back},
                                              {"Start", Control::Start},
                                              {"L", Control::LeftTrigger},
                                              {"R", Control::RightTrigger},
                                              {"Up", Control::Up},
                                              {"Down", Control::Down},
                                              {"Left", Control::Left},
                                              {"Right", Control::Right}}};

// The comparison is exact, so "start" does not find "Start". An unknown name gives nullopt, which
// callers must test for.
template <std::size_t N>
std::optional<Control> Find(const std::array<Placement, N>& table, std::string_view button) {
    for (const auto& p : table)
        if (p.button == button) return p.control;
    return std::nullopt;
}

}  // namespace

std::optional<Control> ControlOfButton(Pad pad, std::string_view button) {
    // Every pad other than Side shares the kSnes layout.
    return pad == Pad::Side ? Find(kSide, button) : Find(kSnes, button);
}

std::optional<int> ButtonOfControl(Pad pad, Control control) {
    // The result is a position in this list, not in the tables above, whose order may differ. A
    // name missing from the table yields nullopt, which equals no control, so it is passed over.
    const auto buttons = PadButtons(pad);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (ControlOfButton(pad, buttons[i]) == control) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace zandrel::companion

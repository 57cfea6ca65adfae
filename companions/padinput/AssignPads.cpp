/*
 * Gives connected devices to the three profile pads in passes that fill only pads still free, so
 * an earlier pass has first choice. The caller's AssignmentState carries the result from call to
 * call: a device id stays until that device is missing from the list, while `lastPlace` outlives
 * it.
 */
#include "AssignPads.h"

#include <algorithm>

#include "profile/Text.h"

namespace zandrel::companion {
namespace {

bool Taken(const AssignmentState& state, int id) {
    return std::find(state.device.begin(), state.device.end(), id) != state.device.end();
}

template <typename Fits>
void TakeFirst(const std::vector<PadDevice>& devices, AssignmentState& state, int pad, Fits fits) {
    for (const auto& device : devices) {
        if (Taken(state, device.id) || !fits(device)) continue;
        state.device[pad] = device.id;
        state.lastPlace[pad] = device.place;
        return;
    }
}

}  // namespace

bool RuleMatches(const std::string& rule, const PadDevice& device) {
    if (rule.starts_with("port:")) {
        // The character after the match must be a slash, so a rule ending in "-2" does not take a
        // device at "-21/input0".
        const std::string_view place = std::string_view(rule).substr(5);
        // "usb-0000:00:14.0-2" also names "usb-0000:00:14.0-2/input0".
        return device.place == place ||
               (device.place.starts_with(place) && device.place[place.size()] == '/');
    }
    if (rule.starts_with("name:"))
        return ToLower(device.name).find(ToLower(rule.substr(5))) != std::string::npos;
    // A rule with neither prefix matches nothing, and as it is not empty the later passes skip its
    // pad too.
    return false;
}

void AssignPads(const PadAssignment& rules, const std::vector<PadDevice>& devices,
                AssignmentState& state) {
    for (int& id : state.device) {
        const bool present = std::any_of(devices.begin(), devices.end(),
                                         [&](const PadDevice& d) { return d.id == id; });
        if (!present) id = -1;
    }
    for (int pad = 0; pad < 3; ++pad)
        if (state.device[pad] < 0 && !rules.rules[pad].empty())
            TakeFirst(devices, state, pad,
                      [&](const PadDevice& d) { return RuleMatches(rules.rules[pad], d); });
    // Goes before the pass that takes any device, or a lower pad could take the one returning to a
    // higher pad's last place.
    for (int pad = 0; pad < 3; ++pad)
        if (state.device[pad] < 0 && rules.rules[pad].empty() && !state.lastPlace[pad].empty())
            TakeFirst(devices, state, pad,
                      [&](const PadDevice& d) { return d.place == state.lastPlace[pad]; });
    for (int pad = 0; pad < 3; ++pad)
        if (state.device[pad] < 0 && rules.rules[pad].empty())
            TakeFirst(devices, state, pad, [](const PadDevice&) { return true; });
}

}  // namespace zandrel::companion

/*
 * Reruns the assignment on each device list and works out from the difference to the state before
 * which pads' keys must go up and whose status is rebuilt.
 */
#include "PadAssigner.h"

#include <algorithm>

namespace zandrel::companion {

std::vector<Pad> PadAssigner::Update(const std::vector<PadDevice>& devices) {
    const AssignmentState before = state_;
    AssignPads(rules_, devices, state_);
    std::vector<Pad> gone;
    for (int pad = 0; pad < 3; ++pad) {
        if (state_.device[pad] == before.device[pad]) continue;
        if (before.device[pad] >= 0) gone.push_back(kPads[pad]);
        PadStatus status;
        for (const PadDevice& d : devices)
            if (d.id == state_.device[pad]) status = {true, d.name, d.place, d.known, d.guid};
        status_[pad] = status;
    }
    return gone;
}

// `device` must be a real id: -1 marks a free pad and would match the first one.
std::optional<Pad> PadAssigner::PadOf(int device) const {
    const auto slot = std::find(state_.device.begin(), state_.device.end(), device);
    if (slot == state_.device.end()) return std::nullopt;
    return kPads[slot - state_.device.begin()];
}

}  // namespace zandrel::companion

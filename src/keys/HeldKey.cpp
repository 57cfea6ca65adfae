#include "keys/HeldKey.h"

namespace zandrel {

std::vector<KeyEventIn> HeldKeyFilter::Take(const KeyEventIn& event) {
    std::vector<KeyEventIn> now;
    if (event.autoRepeat) return now;
    if (event.press && held_ && event.scanCode != 0 && held_->scanCode == event.scanCode &&
        held_->timestamp == event.timestamp) {
        held_.reset();  // the pair of a repeat: the key is still down
        return now;
    }
    if (auto release = TakeHeldRelease()) now.push_back(*release);
    // Synthetic releases carry no scan code to pair by and go through at once.
    if (!event.press && event.scanCode != 0)
        held_ = event;
    else
        now.push_back(event);
    return now;
}

std::optional<KeyEventIn> HeldKeyFilter::TakeHeldRelease() {
    std::optional<KeyEventIn> release;
    release.swap(held_);
    return release;
}

}  // namespace zandrel

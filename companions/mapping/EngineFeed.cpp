#include "EngineFeed.h"

namespace zandrel::companion {
namespace {

// Each profile pad's button on each control (-1: none), from the rows,
// looked up once.
using ButtonsOfControls = std::array<std::array<int, kControlCount>, 3>;
ButtonsOfControls LookUpButtons() {
    ButtonsOfControls table{};
    for (Pad pad : kPads)
        for (const ControlRow& row : kControlRows)
            table[PadIndex(pad)][static_cast<int>(row.control)] =
                ButtonOfControl(pad, row.control).value_or(-1);
    return table;
}
const ButtonsOfControls& ButtonOfControls() {
    static const ButtonsOfControls table = LookUpButtons();
    return table;
}

}  // namespace

EngineFeed::EngineFeed(const Profile& profile, std::array<bool, 3> enabled, bool active,
                       KeySink& out)
    : out_(out), engine_(std::make_unique<Engine>(profile, enabled, out)), active_(active) {}

EngineFeed::~EngineFeed() {
    engine_.reset();  // releases every key
    out_.Flush();
}

void EngineFeed::ControlsChanged(Pad pad, ControlState before, ControlState after, TimePoint when) {
    // One step for the engine: a d-pad moving two ways at once goes straight
    // to where it ends. While inactive only releases pass (the engine ignores
    // those of buttons it did not see go down).
    const auto& buttonOf = ButtonOfControls()[PadIndex(pad)];
    std::array<Engine::ButtonChange, kControlCount> changes;
    std::size_t count = 0;
    const ControlState changed = before ^ after;
    for (int c = 0; c < kControlCount; ++c) {
        if (!changed[c] || (after[c] && !active_)) continue;
        if (const int button = buttonOf[c]; button >= 0) changes[count++] = {button, after[c]};
    }
    if (count) engine_->Change(pad, {changes.data(), count}, when);
}

void EngineFeed::PadGone(Pad pad, TimePoint when) {
    engine_->PadGone(pad, when);
}

bool EngineFeed::SetActive(bool active) {
    if (active_ == active) return false;
    active_ = active;
    if (!active) engine_->ReleaseAll();
    return true;
}

void EngineFeed::Replace(const Profile& profile, std::array<bool, 3> enabled) {
    engine_.reset();
    out_.Flush();
    engine_ = std::make_unique<Engine>(profile, enabled, out_);
}

}  // namespace zandrel::companion

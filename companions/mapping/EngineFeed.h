#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "mapper/Engine.h"
#include "mapper/KeySink.h"
#include "padinput/PadControls.h"
#include "profile/Profile.h"

namespace zandrel::companion {

// Feeds the mapping engine: a profile pad's controls as its profile buttons,
// one report of the pad one step, and only releases while the mapping is not
// active. Holds the engine of the profile mapped now and its key output.
// Not thread-safe: the mapping calls it under its lock.
class EngineFeed {
  public:
    using TimePoint = Engine::TimePoint;

    // The profile must have passed CheckProfile; `out` outlives the feed.
    EngineFeed(const Profile& profile, std::array<bool, 3> enabled, bool active, KeySink& out);
    // Releases every key still down.
    ~EngineFeed();

    // The controls of profile pad `pad` went from `before` to `after`.
    void ControlsChanged(Pad pad, ControlState before, ControlState after, TimePoint when);
    // The device playing `pad` went away: its buttons' keys go up.
    void PadGone(Pad pad, TimePoint when);
    // Going inactive releases every key; while inactive nothing goes down.
    // False when it was so already.
    bool SetActive(bool active);
    bool Active() const { return active_; }
    // Another profile takes over: the old one's keys are released first.
    void Replace(const Profile& profile, std::array<bool, 3> enabled);

    std::optional<TimePoint> NextDeadline() const { return engine_->NextDeadline(); }
    void Tick(TimePoint now) { engine_->Tick(now); }

  private:
    KeySink& out_;
    std::unique_ptr<Engine> engine_;
    bool active_;
};

}  // namespace zandrel::companion
